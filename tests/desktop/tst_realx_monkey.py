"""Seeded random input to the real program on a real X desktop with a window manager.

    tst_realx_monkey.py PROGRAM
    VIRBO_REALX_SEED     unset: the seeds of REGRESSION_SEEDS, one run each; "fresh": one new
                         seed; a number (or several, with commas): replays those runs
    VIRBO_REALX_ACTIONS  how many actions in a run (2000 unless told)

Keys, clicks, a key and a click in the same instant, and close requests land wherever they
land: on a window that is opening or closing, on a message box, on another window. So do
texts and files dragged in from another program, keys typed on other keyboard layouts,
pastes from other programs' clipboards, and changes of the screen's size. The program must
never print anything (a sanitizer report, a Qt warning), must end only with status 0, and
once things settle must show the background at the bottom and exactly one menu or exercise
window, unless the learner closed windows with their close boxes.
"""

import os
import random
import re
import sys
import time
from collections import Counter, deque

import xdnd
import xselection
from xdesktop import ABOUT, BACKGROUND, CAPTIONS, MENU, Desktop, Program, settle

# The suite's first fixed seed and every seed that found a fault once, with what it found;
# CI runs them all.
REGRESSION_SEEDS = {
    1: "the suite's first fixed seed",
    2503650: "only the background left now and then: a click had hit an exercise window's "
             "close box through the frame of the window above",
}

KEYS = (["alt+%d" % n for n in range(1, 7)] +
        ["alt+s", "alt+h", "alt+e", "alt+c", "alt+n", "alt+l", "alt+u", "alt+o", "alt+p",
         "Return", "Return", "Tab", "shift+Tab", "space", "Escape", "a", "x", "apostrophe",
         "semicolon", "bracketleft", "period"])
MAIN_WINDOWS = {MENU, *CAPTIONS.values()}
KNOWN = MAIN_WINDOWS | {BACKGROUND, ABOUT}
CHECK_EVERY = 20

# The letter keys by their place on the keyboard (the digit row to the key left of Z), so
# that each layout types its own letters and dead keys there.
LETTER_KEYS = (*range(10, 22), *range(24, 36), *range(38, 50), *range(51, 62), 94)
LAYOUTS = (("us", ""), ("hu", ""), ("de", ""), ("us", "intl"))
SCREEN_SIZES = ((1280, 1024), (1024, 768), (800, 600), (640, 480))
DROP_TEXTS = (
    "alma", "házban", "Öt szép szűzlány őrült írót nyúz", "két\nsor\r\nés egy harmadik",
    "x" * 3000, "szó " * 10000, "", " \t ", "😀 ⁂ e\u0301", "nul\x00byte", "שלום עולם",
)
# Pastes: what the other program's clipboard holds, with weights. The last three keep a
# window waiting up to Qt's time-out, so a run has at most SLOW_PASTES of them.
PASTE_STATES = (("none", 8), ("text", 8), ("png", 2), ("uri-list", 2), ("html", 2),
                ("big", 0.1), ("dies", 0.1), ("silent", 0.1))
SLOW_STATES = {"big", "dies", "silent"}
SLOW_PASTES = 1
PASTE_WAYS = ("ctrl+v", "shift+Insert", "middle button")
TOLD = set()  # what is said once a test, not once a run


def tell_once(line):
    if line not in TOLD:
        TOLD.add(line)
        print(line, flush=True)


# Letters the program's key table gives from US keys; seen in a field, they prove nothing.
TABLE_LETTERS = set("áéíóöőúüűÁÉÍÓÖŐÚÜŰ")
# Keysyms of the layouts' letters beyond Latin-1 and Unicode's range of keysyms.
LATIN2_LETTERS = {0x1F5: "ő", 0x1FB: "ű", 0x1D5: "Ő", 0x1DB: "Ű", 0x1B3: "ł", 0x1A3: "Ł",
                  0x1F0: "đ", 0x1D0: "Đ", 0x20AC: "€"}
DEAD_KEYS = range(0xFE50, 0xFE94)


def keysym_letter(keysym):
    """The letter a key with this keysym types, if it types one."""
    if 0xA0 <= keysym <= 0xFF:
        return chr(keysym)
    if keysym & 0xFF000000 == 0x01000000:
        return chr(keysym & 0xFFFFFF)
    return LATIN2_LETTERS.get(keysym)


def count_from_environment(name, default, bits):
    text = os.environ.get(name)
    if text is None:
        return default
    if not re.fullmatch(r"[0-9]+", text) or int(text) >= 2 ** bits:
        sys.exit(f"{name}={text!r}: not an unsigned {bits}-bit decimal number")
    return int(text)


def seeds_from_environment():
    """The seeds to run, and whether the one seed is new."""
    text = os.environ.get("VIRBO_REALX_SEED")
    if text is None:
        return list(REGRESSION_SEEDS), False
    if text == "fresh":
        return [random.SystemRandom().getrandbits(32)], True
    seeds = text.replace(",", " ").split()
    if not seeds or not all(re.fullmatch(r"[0-9]+", s) and int(s) < 2 ** 32 for s in seeds):
        sys.exit(f"VIRBO_REALX_SEED={text!r}: not \"fresh\" nor unsigned 32-bit decimal numbers")
    return [int(s) for s in seeds], False


class Monkey:
    def __init__(self, path, seed):
        self.path = path
        self.rng = random.Random(seed)
        # The kinds of action added later draw from a generator of their own, so that a seed
        # keeps the keys, clicks and close requests it had, in their order.
        self.more = random.Random(seed + 2 ** 32)
        self.desk = Desktop(accessible=True)
        self.source = xdnd.Source(self.desk.name)  # another program's, for drags
        self.program = None
        self.closed_by_hand = False
        self.restarts = 0
        self.recent = deque(maxlen=30)  # what was done lately, told when a check fails
        self.layout = LAYOUTS[0]
        self.can_resize = True
        self.owners = {}
        self.slow_pastes = 0
        self.tally = Counter()
        self.typed = Counter()
        self.dead = Counter()
        self.produced = {}  # by layout, the letters beyond ASCII its keys gave
        self.seen = set()  # the letters read back from the fields
        self.transcripts = {}  # by window, where its transcript is in it

    def start(self):
        if self.program:
            self.program.stop()
        self.program = Program(self.desk, self.path)
        self.closed_by_hand = False
        self.restarts += 1

    def close(self):
        for owner in self.owners.values():
            owner.close()
        self.source.close()
        if self.program:
            self.program.stop()
        self.desk.close()

    def windows(self):
        return [(w, t, d) for w, t, d in self.desk.stacking() if t in KNOWN or d]

    def act(self):
        """One thing a learner might do, chosen by the generators alone."""
        kinds = ((0.03, self.drag), (0.04, self.type_keys), (0.01, self.switch_layout),
                 (0.05, self.paste), (0.015, self.copy_out), (0.005, self.resize_screen))
        choice = self.more.random()
        for share, action in kinds:
            if choice < share:
                if action():
                    return
                break
            choice -= share
        self.act_as_before()

    def act_as_before(self):
        choice = self.rng.random()
        windows = self.windows()
        target = self.rng.choice(windows)[0] if windows else None
        point = self.rng.random(), self.rng.random()
        key = self.rng.choice(KEYS)
        if target is None:
            return
        name = self.name(target)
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

    def name(self, window):
        try:
            return self.desk.title(window)
        except Exception:  # gone while we looked
            return "?"

    def place(self, window, point):
        """The point's place on the screen within the window, None once the window is gone.
        A window beyond the screen's edge gets the pointer at the edge, as the server puts it
        there."""
        try:
            x, y = self.desk.origin(window)
            geometry = window.get_geometry()
        except Exception:
            return None
        width, height = self.desk.screen_size()
        x, y = x + int(point[0] * geometry.width), y + int(point[1] * geometry.height)
        return min(max(x, 0), width - 1), min(max(y, 0), height - 1)

    def click_in(self, window, point, key=None, button=1):
        at = self.place(window, point)
        if at:
            # A window above may cover the point with its title bar, and its close box with it.
            framed = self.desk.frame_under(*at)
            if framed in CAPTIONS.values():
                self.closed_by_hand = True
                self.recent.append(f"  the click lands on the frame of {framed!r}")
            self.desk.move(*at)
        # Gone already: the click lands where the pointer is.
        if key:
            self.desk.key_and_click(key)
        else:
            self.desk.press_button(button)
            self.desk.x.sync()

    def close_request(self, window):
        try:
            if self.desk.title(window) in CAPTIONS.values():
                self.closed_by_hand = True
            self.desk.close_request(window)
        except Exception:  # the window went first
            pass

    # The kinds of action added later; each tells whether it did anything.

    def aim(self, windows):
        """Mostly an exercise window, where the fields are."""
        exercises = [w for w, title, _ in windows if title in CAPTIONS.values()]
        if exercises and self.more.random() < 0.8:
            return self.more.choice(exercises)
        return self.more.choice(windows)[0]

    def spot(self, window):
        """A point in the window as a fraction of its size: mostly in the transcript of
        exercises 2 to 4, the one field that invites pasting."""
        point = self.more.random(), self.more.random()
        if self.name(window) not in (CAPTIONS[2], CAPTIONS[3], CAPTIONS[4]):
            return point
        if self.more.random() < 0.3:
            return point
        try:
            geometry = window.get_geometry()
            if window.id not in self.transcripts:
                x, y = self.desk.origin(window)
                left, top, width, height = self.desk.control(window, "Transcript", seconds=1)
                self.transcripts[window.id] = left - x, top - y, width, height
        except Exception:  # gone while we looked
            return point
        left, top, width, height = self.transcripts[window.id]
        return ((left + point[0] * width) / geometry.width,
                (top + point[1] * height) / geometry.height)

    def drag(self):
        """A text or files from another program, dragged over a few windows and then about
        one, mostly let go where it would be taken, as a learner looks for a field."""
        windows = self.windows()
        if not windows:
            return False
        aim = self.aim(windows)
        path = [self.more.choice(windows)[0] for _ in range(self.more.randint(0, 2))]
        path += [aim] * 20
        points = [self.place(window, self.spot(window)) for window in path]
        points = [p for p in points if p]
        if not points:
            return False
        until_accepted = self.more.random() < 0.8
        kind = self.more.random()
        if kind < 0.5:
            what, load = "text", {"text": self.more.choice(DROP_TEXTS)}
        else:
            files = [f"file://{self.desk.tmp}/{name}" for name in
                     self.more.sample(("notes.txt", "szavak%20list%C3%A1ja.txt", "a.png"),
                                      self.more.randint(1, 2))]
            # As a file manager offers them: some with their names as text too.
            what, load = "files", {"uris": files}
            if kind < 0.85:
                what, load["text"] = "files and their names", "\n".join(files)
        outcome = self.source.drag(points, until_accepted=until_accepted, **load)
        self.recent.append(f"drag of {what} over {self.name(aim)!r}: {outcome}")
        self.tally["drags"] += 1
        self.tally["drags of " + ("text" if what == "text" else "files")] += 1
        self.tally["dropped"] += outcome.dropped
        self.tally["delivered"] += bool(outcome.dropped and outcome.fetched and outcome.finished)
        self.tally["unanswered"] += not outcome.answered
        return True

    def type_keys(self):
        """Keys by their place, so the current layout decides the letters, dead keys too."""
        codes = [self.more.choice(LETTER_KEYS) for _ in range(self.more.randint(1, 6))]
        level = self.more.choice((0, 0, 0, 1, 1, 2, 3))
        layout = " ".join(self.layout).strip()
        self.recent.append(f"keys {codes} at level {level} on {layout}")
        self.desk.press_codes(codes, level)
        time.sleep(self.more.random() * 0.03)
        self.typed[layout] += len(codes)
        # The core keymap lists a key's levels 1 and 2 first, then the second group's, then
        # levels 3 and 4.
        for code in codes:
            keysym = self.desk.x.keycode_to_keysym(code, (0, 1, 4, 5)[level])
            self.dead[layout] += keysym in DEAD_KEYS
            letter = keysym_letter(keysym)
            if letter:
                self.produced.setdefault(layout, set()).add(letter)
        return True

    def switch_layout(self):
        self.layout = self.more.choice([layout for layout in LAYOUTS if layout != self.layout])
        self.recent.append(f"layout {' '.join(self.layout)}")
        self.desk.set_layout(*self.layout)
        self.tally["layout switches"] += 1
        return True

    def paste(self):
        """The clipboard or the selection of another program, in any state, pasted."""
        states = [(s, w) for s, w in PASTE_STATES
                  if s not in SLOW_STATES or self.slow_pastes < SLOW_PASTES]
        state = self.more.choices([s for s, _ in states], [w for _, w in states])[0]
        way = self.more.choice(PASTE_WAYS)
        selection = "PRIMARY" if way == "middle button" else "CLIPBOARD"
        text = self.more.choice(DROP_TEXTS)
        click_first = way == "middle button" or self.more.random() < 0.8
        windows = self.windows()
        if not windows:
            return False
        aim = self.aim(windows)
        point = self.spot(aim)
        at = self.place(aim, point)
        # The middle button on a window's frame lowers the window: not a paste.
        if way == "middle button" and (not at or self.desk.frame_under(*at)):
            return False
        self.slow_pastes += state in SLOW_STATES
        self.recent.append(f"paste by {way} from {selection} in state {state}" +
                           (f" at {at} in {self.name(aim)!r}" if click_first else ""))
        # The last owner of the selection gives way, as when another program copies.
        if selection in self.owners:
            self.owners.pop(selection).close()
        self.owners[selection] = xselection.offer(self.desk.name, selection, state, text)
        if way == "middle button":
            self.click_in(aim, point, button=2)
        else:
            # Into a field first, mostly, as a learner pastes.
            if click_first:
                self.click_in(aim, point)
            self.desk.key(way)
        time.sleep(self.more.random() * 0.03)
        self.tally["pastes"] += 1
        return True

    def copy_out(self):
        """Select all and copy, as a learner keeps an answer; what the field held is read
        back, to show which of the dropped and typed letters arrived."""
        self.recent.append("select all and copy")
        self.desk.key("ctrl+a")
        self.desk.key("ctrl+c")
        time.sleep(0.05)
        text = self.desk.selection_text("PRIMARY", seconds=0.5)
        self.tally["copies"] += 1
        if text:
            self.tally["copies with text"] += 1
            self.seen.update(text)
        return True

    def resize_screen(self):
        if not self.can_resize:
            return False
        size = self.more.choice([s for s in SCREEN_SIZES if s != self.desk.screen_size()])
        self.recent.append(f"screen size {size}")
        if not self.desk.resize(*size):
            self.can_resize = False
            tell_once("screen size changes skipped: the X server cannot change its size")
            return False
        self.tally["screen sizes"] += 1
        return True

    def summary(self):
        """What the later kinds of action reached, told at the end of a run."""
        t = self.tally
        dropped = set("".join(DROP_TEXTS))
        typed_only = sorted(c for c in self.seen
                            if ord(c) > 127 and c not in TABLE_LETTERS and c not in dropped)
        typed = []
        for layout, keys in sorted(self.typed.items()):
            letters = "".join(sorted(self.produced.get(layout, ())))
            typed.append(f"{layout} {keys}" + (f" giving {letters}" if letters else "") +
                         (f", dead keys {self.dead[layout]}" if self.dead[layout] else ""))
        return (f"drags: {t['drags']} ({t['drags of text']} of text, {t['drags of files']} of "
                f"files), {t['dropped']} dropped, {t['delivered']} delivered, "
                f"{t['unanswered']} not answered; keys by place: {', '.join(typed) or 'none'}, "
                f"{t['layout switches']} layout switches; read back: {t['copies']} copies, "
                f"{t['copies with text']} with text, letters only a layout types: "
                f"{''.join(typed_only) or 'none'}; {t['pastes']} pastes; "
                f"{t['screen sizes']} screen size changes"
                f"{'' if self.can_resize else ' (the server cannot)'}")

    def check(self, step):
        self.program.assert_quiet(f"step {step}: ")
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


def run(path, seed, actions, fresh):
    replay = (f"VIRBO_REALX_SEED={seed} VIRBO_REALX_ACTIONS={actions} /usr/bin/python3 "
              f"{' '.join(sys.argv)}")
    told = "a fresh seed" if fresh else REGRESSION_SEEDS.get(seed, "a seed given")
    print(f"seed {seed} ({told}), {actions} actions; replay with: {replay}", flush=True)
    started = time.monotonic()
    monkey = Monkey(path, seed)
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
        monkey.close()
    print(monkey.summary())
    print(f"seed {seed}: {actions} actions, {monkey.restarts} program starts, "
          f"{time.monotonic() - started:.0f} s, {'failed' if failed else 'passed'}", flush=True)
    if failed and fresh:
        print(f"FINDING: the fresh seed {seed} fails. Replay it with:\n  {replay}\n"
              f"and once the fault is fixed, add {seed} to REGRESSION_SEEDS in "
              f"tests/desktop/tst_realx_monkey.py.", flush=True)
    return not failed


def main():
    seeds, fresh = seeds_from_environment()
    actions = count_from_environment("VIRBO_REALX_ACTIONS", 2000, 64)
    passed = sum(run(sys.argv[1], seed, actions, fresh) for seed in seeds)
    print(f"{passed} passed, {len(seeds) - passed} failed", flush=True)
    return 0 if passed == len(seeds) else 1


if __name__ == "__main__":
    sys.exit(main())
