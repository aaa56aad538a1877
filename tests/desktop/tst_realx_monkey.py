"""Seeded random input to the real program on a real X desktop with a window manager.

    tst_realx_monkey.py PROGRAM
    VIRBO_REALX_SEED     replays a run's actions (the seed is printed at the start)
    VIRBO_REALX_ACTIONS  how many actions in all (2000 unless told)

Keys, clicks, a key and a click in the same instant, and close requests land wherever they
land: on a window that is opening or closing, on a message box, on another window. The
program must never print anything (a sanitizer report, a Qt warning), must end only with
status 0, and once things settle must show the background at the bottom and exactly one
menu or exercise window, unless the learner closed windows with their close boxes.
"""

import os
import random
import re
import sys
import time
from collections import deque

from xdesktop import ABOUT, BACKGROUND, CAPTIONS, MENU, Desktop, Program, settle

KEYS = (["alt+%d" % n for n in range(1, 7)] +
        ["alt+s", "alt+h", "alt+e", "alt+c", "alt+n", "alt+l", "alt+u", "alt+o", "alt+p",
         "Return", "Return", "Tab", "shift+Tab", "space", "Escape", "a", "x", "apostrophe",
         "semicolon", "bracketleft", "period"])
MAIN_WINDOWS = {MENU, *CAPTIONS.values()}
KNOWN = MAIN_WINDOWS | {BACKGROUND, ABOUT}
CHECK_EVERY = 20


def count_from_environment(name, default, bits):
    text = os.environ.get(name)
    if text is None:
        return default
    if not re.fullmatch(r"[0-9]+", text) or int(text) >= 2 ** bits:
        sys.exit(f"{name}={text!r}: not an unsigned {bits}-bit decimal number")
    return int(text)


class Monkey:
    def __init__(self, path, rng):
        self.path, self.rng = path, rng
        self.desk = Desktop()
        self.program = None
        self.closed_by_hand = False
        self.restarts = 0
        self.recent = deque(maxlen=30)  # what was done lately, told when a check fails

    def start(self):
        if self.program:
            self.program.stop()
        self.program = Program(self.desk, self.path)
        self.closed_by_hand = False
        self.restarts += 1

    def windows(self):
        return [(w, t, d) for w, t, d in self.desk.stacking() if t in KNOWN or d]

    def act(self):
        """One thing a learner might do, chosen by the generator alone."""
        choice = self.rng.random()
        windows = self.windows()
        target = self.rng.choice(windows)[0] if windows else None
        point = self.rng.random(), self.rng.random()
        key = self.rng.choice(KEYS)
        if target is None:
            return
        try:
            name = self.desk.title(target)
        except Exception:  # gone while we looked
            name = "?"
        if choice < 0.45:
            self.recent.append(f"key {key}")
            self.desk.key(key)
        elif choice < 0.80:
            self.recent.append(f"click in {name!r}")
            self.click_in(target, point)
        elif choice < 0.93:
            self.recent.append(f"{key} and a click in {name!r}")
            self.click_in(target, point, key)
        else:
            self.recent.append(f"close request to {name!r}")
            self.close_request(target)
        time.sleep(self.rng.random() * 0.03)

    def click_in(self, window, point, key=None):
        try:
            x, y = self.desk.origin(window)
            geometry = window.get_geometry()
        except Exception:  # gone already: the click lands where the pointer is
            x, y, geometry = 0, 0, None
        if geometry:
            x, y = x + int(point[0] * geometry.width), y + int(point[1] * geometry.height)
            # A window above may cover the point with its title bar, and its close box with it.
            framed = self.desk.frame_under(x, y)
            if framed in CAPTIONS.values():
                self.closed_by_hand = True
                self.recent.append(f"  the click lands on the frame of {framed!r}")
            self.desk.move(x, y)
        if key:
            self.desk.key_and_click(key)
        else:
            self.desk.press_button()
            self.desk.x.sync()

    def close_request(self, window):
        try:
            if self.desk.title(window) in CAPTIONS.values():
                self.closed_by_hand = True
            self.desk.close_request(window)
        except Exception:  # the window went first
            pass

    def check(self, step):
        faults = self.program.faults()
        assert not faults, f"step {step}: the program printed:\n" + "\n".join(faults[:30])
        code = self.program.process.poll()
        if code is not None:
            assert code == 0, f"step {step}: the program ended with status {code}"
            return False
        if step % CHECK_EVERY:
            return True
        titles = settle(self.desk, 0.15)
        ours = [t for _, t, dialog in self.desk.stacking() if not dialog and t in KNOWN]
        strangers = [t for _, t, dialog in self.desk.stacking() if not dialog and t not in KNOWN]
        assert not strangers, f"step {step}: unknown windows {strangers}"
        main = [t for t in ours if t in MAIN_WINDOWS]
        if BACKGROUND in titles:
            assert titles[0] == BACKGROUND, f"step {step}: stacking {titles}"
        if self.closed_by_hand:
            assert len(main) <= 1, f"step {step}: windows {main}"
            # Nothing left to reach the exercises from: a new learner starts over.
            return bool(main)
        if not main:
            # End and Exit of exercise 1 end the program; give it the time to go.
            try:
                code = self.program.process.wait(10)
            except Exception:
                code = None
            assert code == 0, f"step {step}: no window left, status {code}, stacking {titles}"
            return False
        assert len(main) == 1, f"step {step}: windows {main}"
        return True


def main():
    seed = count_from_environment("VIRBO_REALX_SEED", random.SystemRandom().getrandbits(32), 32)
    actions = count_from_environment("VIRBO_REALX_ACTIONS", 2000, 64)
    print(f"seed {seed}, {actions} actions; replay with: VIRBO_REALX_SEED={seed} "
          f"VIRBO_REALX_ACTIONS={actions} /usr/bin/python3 {' '.join(sys.argv)}", flush=True)
    monkey = Monkey(sys.argv[1], random.Random(seed))
    failed = False
    try:
        monkey.start()
        for step in range(1, actions + 1):
            monkey.act()
            if not monkey.check(step):
                monkey.start()
        monkey.check(CHECK_EVERY * (actions // CHECK_EVERY + 1))
    except AssertionError as error:
        failed = True
        print("FAIL", error, flush=True)
        print("the last actions:", *monkey.recent, sep="\n  ", flush=True)
    finally:
        if monkey.program:
            monkey.program.stop()
        monkey.desk.close()
    print(f"{actions} actions, {monkey.restarts} program starts")
    print(f"{0 if failed else 1} passed, {1 if failed else 0} failed", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
