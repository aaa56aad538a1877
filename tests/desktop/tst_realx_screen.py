"""The program on an X server whose screen changes size at run time, with a window manager.

    tst_realx_screen.py PROGRAM

When the screen shrinks, every window of fixed size must come back fully onto it: a centred
one to where it would have been centred on the smaller screen, one the learner moved only
as far as it must; a window on a monitor that goes comes onto the one left. Nothing is
resized. Xvfb offers one screen size only, so this runs on Xtigervnc.
"""

import subprocess
import sys
import time

from Xlib import X, protocol

from xdesktop import (ABOUT, BACKGROUND, CAPTIONS, MENU, Desktop, Program, Session, run_cases,
                      wait_for)

LARGE, SMALL = (1280, 1024), (800, 600)


class Screen(Session):
    def __init__(self, path):
        super().__init__(path, Desktop("%dx%d" % LARGE, resizable=True))

    def fresh(self):
        self.stop()
        self.desk.resize(*LARGE)
        return super().fresh()

    def xrandr(self, *args, check=True):
        subprocess.run(["xrandr", *args], env=self.desk.env(), check=check,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def frame(self, window):
        return self.desk.frame(window)[0]

    def client_size(self, window):
        size = window.get_geometry()
        return size.width, size.height

    def windows(self, *titles):
        found = {title: self.desk.find(title) for title in titles}
        assert all(found.values()), f"windows {found}"
        return found

    def place(self, window, x, y):
        """The frame's top-left corner there, as the learner drags it."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.desk.atom("_NET_MOVERESIZE_WINDOW"),
            data=(32, [1 | 1 << 8 | 1 << 9 | 2 << 12, x, y, 0, 0]))
        self.desk.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                                  X.SubstructureNotifyMask)
        self.desk.x.sync()
        wait_for(lambda: self.frame(window)[:2] == (x, y), 5, f"the window at {x}, {y}")
        # Until the program has seen the move too.
        time.sleep(0.2)

    def resize(self, size, windows, expected):
        """The screen to that size; then each window's frame where expected() says."""
        self.follow(lambda: self.desk.resize(*size), (0, 0) + size, windows, expected)

    def follow(self, change, area, windows, expected):
        """After change(), each window's frame where expected(title, window, area) says,
        fully inside the area (x, y, width, height), and no window resized. The windows are
        all the program shows besides the background."""
        shown = {title for _, title, _ in self.desk.stacking()} - {BACKGROUND}
        assert shown == set(windows), f"windows on screen {shown}"
        sizes = {title: self.client_size(window) for title, window in windows.items()}
        change()

        def places():
            return {title: self.frame(window)[:2] for title, window in windows.items()}

        def background():
            return self.frame(self.desk.find(BACKGROUND))
        wanted = {title: expected(title, window, area) for title, window in windows.items()}
        try:
            # The maximised background follows first: the change has come through. A window
            # expected to stay is then given a moment in which it could go wrong.
            wait_for(lambda: background()[0] == area[0] and background()[2] == area[2], 5,
                     "the background to follow")
            wait_for(lambda: places() == wanted, 5, "the windows in place")
            time.sleep(0.3)
            assert places() == wanted
        except AssertionError:
            raise AssertionError(f"in {area}: frames at {places()}, expected {wanted}, "
                                 f"background {background()}")
        left, top, right, bottom = area[0], area[1], area[0] + area[2], area[1] + area[3]
        for title, window in windows.items():
            x, y, width, height = self.frame(window)
            assert left <= x and top <= y and x + width <= right and y + height <= bottom, \
                f"{title} in {area}: frame {x, y, width, height}"
            assert self.client_size(window) == sizes[title], f"{title} resized"
        self.clean()

    def centred(self, title, window, area):
        """Where the program centres the window at load on a screen of that size."""
        width, height = self.client_size(window)
        return area[0] + (area[2] - width) // 2, area[1] + (area[3] - height) // 2


def menu_and_about(screen):
    """The menu and the About box over it are centred again on each size."""
    screen.open(["alt+h", "Return"], ABOUT)
    windows = screen.windows(MENU, ABOUT)
    screen.resize(SMALL, windows, screen.centred)
    screen.resize(LARGE, windows, screen.centred)


def exercise(screen, number):
    """An exercise window, centred again on the smaller screen."""
    screen.open_exercise(number)
    screen.resize(SMALL, screen.windows(CAPTIONS[number]), screen.centred)


def moved_by_the_learner(screen):
    """Fully on the smaller screen it stays; over its edge it comes back just that far."""
    screen.fresh()
    windows = screen.windows(MENU)
    menu = windows[MENU]
    screen.place(menu, 30, 40)
    screen.resize(SMALL, windows, lambda *_: (30, 40))
    screen.resize(LARGE, windows, lambda *_: (30, 40))
    screen.place(menu, 700, 500)
    width, height = screen.frame(menu)[2:]
    screen.resize(SMALL, windows, lambda *_: (SMALL[0] - width, SMALL[1] - height))


def monitor_goes(screen):
    """The screen split into two monitors; the one the learner put the menu on goes."""
    half = LARGE[0] // 2
    screen.stop()
    screen.desk.resize(*LARGE)
    screen.xrandr("--setmonitor", "LEFT", f"{half}/1x{LARGE[1]}/1+0+0", "VNC-0")
    screen.xrandr("--setmonitor", "RIGHT", f"{half}/1x{LARGE[1]}/1+{half}+0", "none")
    try:
        screen.program = Program(screen.desk, screen.path)
        windows = screen.windows(MENU)
        menu = windows[MENU]
        screen.place(menu, 800, 100)
        width = screen.frame(menu)[2]
        screen.follow(lambda: screen.xrandr("--delmonitor", "RIGHT"), (0, 0, half, LARGE[1]),
                      windows, lambda *_: (half - width, 100))
    finally:
        for name in ("RIGHT", "LEFT"):
            screen.xrandr("--delmonitor", name, check=False)


def main():
    return run_cases(Screen(sys.argv[1]), (
        ("menu and About follow the screen", menu_and_about),
        ("exercise 5 follows the screen", exercise, 5),
        ("a window the learner moved", moved_by_the_learner),
        ("a monitor goes", monitor_goes)))


if __name__ == "__main__":
    sys.exit(main())
