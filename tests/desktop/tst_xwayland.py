"""The program on XWayland under Weston, whose X window manager honours neither the stacking
hints nor the order of mapping: only the parent link keeps the background behind.

    tst_xwayland.py PROGRAM

Weston runs on its X11 backend inside a private Xvfb, so that a click on the background
reaches it as a user's would; what Weston shows is read from its scene graph. Exits 77 (a
skip) where Weston, XWayland, Xvfb or python3-xlib is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77
MISSING = [tool for tool in ("Xvfb", "weston", "weston-debug", "Xwayland")
           if not shutil.which(tool)]

try:
    import Xlib.ext

    # python3-xlib 0.33 fails in its RANDR set-up on a second display whose server numbers the
    # extensions' events otherwise; no connection here needs RANDR.
    Xlib.ext.__extensions__ = [ext for ext in Xlib.ext.__extensions__ if ext[0] != "RANDR"]
    from Xlib import X, display, protocol
    from Xlib.ext import xtest

    from xdesktop import (ABOUT, BACKGROUND, CAPTIONS, MENU, Cases, Run, Servers, press_keys,
                          wait_for)
except ImportError:
    MISSING.append("python3-xlib")
if MISSING:
    print("SKIP: not installed:", ", ".join(MISSING))
    sys.exit(SKIP)


def eventually(condition, seconds):
    """The condition's result once it holds, or None after that long."""
    try:
        return wait_for(condition, seconds)
    except AssertionError:
        return None


class View:
    def __init__(self, title, position, opaque):
        self.title, self.position, self.opaque = title, position, opaque

    def covers(self, x, y):
        left, top, right, bottom = self.position
        return left <= x < right and top <= y < bottom


# One view of an X window: its title, then where it is and the part it paints opaque.
VIEW = re.compile(r"top-level window '(.*)', 0x[0-9a-f]+\):\n\t+position: \((-?\d+), (-?\d+)\) "
                  r"-> \((-?\d+), (-?\d+)\)\n(?:\t+\[opaque: \((-?\d+), (-?\d+)\) -> "
                  r"\((-?\d+), (-?\d+)\)\])?")


class Weston(Servers):
    """Xvfb, and in it Weston with XWayland; closed with close()."""

    def __init__(self):
        super().__init__("virbo-xwl-")
        self.socket = "virbo-xwl-%d" % os.getpid()

    def start_up(self):
        self.outer = display.Display(self.start_x(["Xvfb", "-screen", "0", "1280x1024x24",
                                                   "-nolisten", "tcp"]))
        log = os.path.join(self.tmp, "weston.log")
        # No fading of closed windows, and no panel to hit.
        config = os.path.join(self.tmp, "weston.ini")
        with open(config, "w", encoding="utf-8") as ini:
            ini.write("[shell]\nclose-animation=none\nstartup-animation=none\n"
                      "panel-position=none\n")
        self.start(["weston", "--backend=x11-backend.so", "--xwayland", "--use-pixman",
                    "--debug", "--config=" + config, "--socket=" + self.socket,
                    "--log=" + log],
                   env=self.env(DISPLAY=self.outer.get_display_name()))

        def xwayland_display():
            with open(log, encoding="utf-8", errors="replace") as text:
                found = re.search(r"xserver listening on display (:\d+)", text.read())
            return found and os.path.exists(os.path.join(self.tmp, self.socket)) and found[1]

        self.name = eventually(lambda: os.path.exists(log) and xwayland_display(), 10)
        if not self.name:
            text = open(log, encoding="utf-8", errors="replace").read() if os.path.exists(
                log) else ""
            raise AssertionError("weston did not come up:\n" + text)
        # Weston starts XWayland when its first client connects.
        self.x = display.Display(self.name)
        # Weston's output: the one window on the Xvfb.
        self.output = self.outer.screen().root.query_tree().children[0]

    def env(self, **extra):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.tmp, WAYLAND_DISPLAY=self.socket)
        env.pop("XDG_SESSION_TYPE", None)
        env.update(extra)
        return env

    def views(self):
        """The X windows as Weston stacks them, topmost first."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env(),
                               capture_output=True, text=True, timeout=10).stdout
        views = []
        for match in VIEW.finditer(graph):
            numbers = [int(n) for n in match.groups()[1:] if n is not None]
            views.append(View(match[1], numbers[:4], numbers[4:] or None))
        return views

    def titles(self):
        """The titles of the views, topmost first. A closed window's view stays a second
        after its X window has gone, which a check waits out."""
        return [view.title for view in self.views()]

    def click_background(self):
        """A click on a bare spot of the background, through Weston's own input."""
        views = self.views()
        behind = [view for view in views if view.title == BACKGROUND]
        assert behind and behind[0].opaque, f"no background to click in {self.titles()}"
        left, top, right, bottom = behind[0].opaque
        spots = [(x, y) for x in (left + 8, right - 8) for y in (bottom - 8, top + 8)]
        free = [spot for spot in spots
                if not any(view.covers(*spot) for view in views if view.title != BACKGROUND)]
        assert free, "the background is covered everywhere"
        at = self.output.translate_coords(self.outer.screen().root, 0, 0)
        x, y = free[0][0] - at.x, free[0][1] - at.y
        # Weston's X11 backend moves its pointer by the distance moved, from where it entered.
        outside = self.outer.screen()
        xtest.fake_input(self.outer, X.MotionNotify, x=outside.width_in_pixels - 1,
                         y=outside.height_in_pixels - 1)
        self.outer.sync()
        time.sleep(0.05)
        xtest.fake_input(self.outer, X.MotionNotify, x=x, y=y)
        self.outer.sync()
        time.sleep(0.05)
        xtest.fake_input(self.outer, X.ButtonPress, 1)
        xtest.fake_input(self.outer, X.ButtonRelease, 1)
        self.outer.sync()

    def key(self, combo):
        """A key with its modifiers, to whichever X window Weston gave the focus."""
        press_keys(self.x, combo)
        self.x.sync()

    def window(self, title):
        """The program's shown X window of that title; Weston's window manager frames each."""
        name = self.x.intern_atom("_NET_WM_NAME")
        for frame in self.x.screen().root.query_tree().children:
            try:
                for window in [frame] + frame.query_tree().children:
                    reply = window.get_full_property(name, X.AnyPropertyType)
                    if (reply and reply.value.decode("utf-8", "replace") == title and
                            window.get_attributes().map_state == X.IsViewable):
                        return window
            except Exception:  # gone while we looked
                continue
        return None

    def active(self):
        """The X window Weston last gave the keyboard."""
        reply = self.x.screen().root.get_full_property(
            self.x.intern_atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType)
        return reply.value[0] if reply else None

    def close_request(self, window):
        """What the close box on Weston's frame sends."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.sync()

    def user_time(self, window):
        """When the window last had a click or key: Qt writes it on each one."""
        reply = window.get_full_property(self.x.intern_atom("_NET_WM_USER_TIME"),
                                         X.AnyPropertyType)
        return reply.value[0] if reply else None


def shows(weston, titles, when, seconds=30):
    """Waits until Weston shows exactly these windows, and checks that they stay so. The
    windows above the background may come in any order; the background is under them all."""
    expected = sorted(titles)

    def right(shown):
        return sorted(shown) == expected and (BACKGROUND not in shown or
                                              shown[-1] == BACKGROUND)

    if eventually(lambda: right(weston.titles()), seconds):
        time.sleep(0.25)
    shown = weston.titles()
    assert right(shown), f"{when}, Weston shows, topmost first, {shown}; expected {titles}"


def focus(weston, title):
    """Waits until Weston gives the window the keyboard."""
    window = wait_for(lambda: weston.window(title), 10, f"{title!r} to show")
    wait_for(lambda: weston.active() == window.id, 10, f"{title!r} to get the focus")


def still_above_after_click(weston, titles):
    background = weston.window(BACKGROUND)
    before = weston.user_time(background)
    weston.click_background()
    # Weston restacks on the press, before it passes the click on to the program.
    wait_for(lambda: weston.user_time(background) != before, 5,
             "the click to reach the background")
    shows(weston, titles, "after a click on the background", seconds=0)


def opened_above(weston, keys, opened):
    """From the menu, the keys open windows; all stay above the background, also when the
    learner clicks it."""
    shows(weston, [MENU, BACKGROUND], "at the start")
    if keys:
        focus(weston, MENU)
    for key in keys:
        weston.key(key)
    shows(weston, opened + [BACKGROUND], "after " + " ".join(keys) if keys else "at the start")
    still_above_after_click(weston, opened + [BACKGROUND])


def background_back(weston):
    """The learner closes the background; it comes back behind the menu that comes back."""
    shows(weston, [MENU, BACKGROUND], "at the start")
    weston.close_request(weston.window(BACKGROUND))
    shows(weston, [MENU], "with the background closed")
    focus(weston, MENU)
    weston.key("Tab")
    weston.key("Return")
    shows(weston, [CAPTIONS[2]], "with exercise 2 open")
    focus(weston, CAPTIONS[2])
    weston.key("alt+e")
    shows(weston, [MENU, BACKGROUND], "back in the menu")
    still_above_after_click(weston, [MENU, BACKGROUND])


def run(weston, path, case, *args):
    """One run of the program for the case; it must print nothing (a warning, a report)."""
    program = Run([path], weston.env(DISPLAY=weston.name, QT_QPA_PLATFORM="xcb"))
    try:
        case(weston, *args)
    finally:
        program.stop()
        # Its views are gone before the next run starts.
        eventually(lambda: not weston.views(), 10)
    program.assert_quiet()


def main():
    table = (("menu", opened_above, [], [MENU]),
             # Enter on the focused first picture button.
             ("exercise 1", opened_above, ["Return"], [CAPTIONS[1]]),
             ("About", opened_above, ["alt+h", "Return"], [ABOUT, MENU]),
             ("background closed and back", background_back))
    cases = Cases()
    weston = Weston()
    try:
        weston.start_up()
        for name, case, *args in table:
            cases.run(name, run, weston, sys.argv[1], case, *args)
    except Exception as error:  # the compositor itself failed
        cases.failed += 1
        print("FAIL start-up -", error, flush=True)
    finally:
        weston.close()
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main())
