"""What a blind learner hears: the real program read by Orca on a private X desktop.

Orca runs with no speech server; its debug file keeps every line it would have spoken. The
keys go in through XTEST, as a learner's keyboard gives them. What the program shows is read
over AT-SPI, as Orca reads it, and must be among the lines spoken before the learner types.
Run under a session bus of its own (dbus-run-session), which the accessibility bus joins.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from xdesktop import MENU, CAPTIONS, Desktop, Run, run_cases, wait_for

INSTRUCTIONS = [
    "Put in the correct suffixes. (-val, -vel)",
    "Answer the questions using the words in brackets.",
    "Put in the correct verbal suffixes.",
    "Make sentences. Use reported speech.",
    "Fill in the gaps.",
    "Fill in the gaps.",
]
HEADING = "Choose an exercise and click the icon"
SKIP = 77
# A line of Orca's debug file, followed by the voice it was given.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


def other_orca():
    """Orca runs once per user: it refuses to start beside another one."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.PIPE, text=True, check=False)
    return found.stdout.strip()


class Session:
    def __init__(self, program):
        self.desk = Desktop()
        home = os.path.join(self.desk.tmp, "home")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        # Speech stays on, as a learner has it, but no server speaks it out loud; each line of
        # the debug file is written as it comes, not when a block of them is full.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
            custom.write("import orca.debug, orca.settings\n"
                         "orca.settings.speechFactoryModules = []\n"
                         "orca.settings.speechServerFactory = None\n"
                         "orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        self.env = self.desk.env(HOME=home, XDG_CONFIG_HOME=home + "/config",
                                 XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache")
        self.spoken_file = os.path.join(home, "orca.out")
        self.desk.start(["orca", "--disable=braille", "--disable=main-window",
                         "--disable=splash-window", "-u", prefs,
                         "--debug-file=" + self.spoken_file], env=self.env)
        wait_for(lambda: "Screen reader on." in "".join(self.spoken()), 60, "Orca")
        self.mark = len(self.spoken())
        # Qt's bridge waits a tenth of a second for Orca to pass on each key and then
        # delivers it itself, with a warning: a busy Orca is no fault of the program.
        self.run = Run([program], dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                       ignored="QSpiApplication::keyEventError")
        wait_for(lambda: self.desk.find(MENU), 90, "the menu")

    def spoken(self):
        """Every line Orca spoke so far."""
        try:
            with open(self.spoken_file, errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return [said.strip() for said in SPOKEN.findall(text)]

    def since_mark(self):
        return self.spoken()[self.mark:]

    def wait_spoken(self, wanted, seconds=15):
        """Waits until a line since the mark contains wanted; the lines since the mark."""
        wait_for(lambda: any(wanted in line for line in self.since_mark()), seconds,
                 f"Orca to say {wanted!r}; it said {self.since_mark()!r}")
        return self.since_mark()

    def key(self, combo):
        self.mark = len(self.spoken())
        self.desk.key(combo)

    def settle(self, seconds=0.6):
        """Until Orca has said nothing new for a while."""
        last, since = -1, time.monotonic()
        deadline = since + 10
        while time.monotonic() < deadline:
            now = len(self.spoken())
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
            time.sleep(0.05)

    def focused(self):
        """The program's control that has the focus, over AT-SPI."""
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "virbo":
                continue
            found = pyatspi.findDescendant(
                app, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED)
                and node.getRole() == pyatspi.ROLE_TEXT)
            if found:
                return found
        return None

    def close(self):
        self.run.stop()
        self.desk.close()


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1).strip()


def labels_of(node):
    """The texts of the controls that label the node."""
    texts = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                name = relation.getTarget(i).name.strip()
                if name:
                    texts.append(name)
    return texts


def sibling_text(node, name):
    parent = node.parent
    for child in parent:
        if child is not None and child.name == name:
            return text_of(child)
    raise AssertionError(f"no {name!r} beside {node.name!r}")


def assert_heard(lines, parts, what):
    heard = " ".join(lines)
    missing = [part for part in parts if part not in heard]
    assert not missing, f"{what}: Orca never said {missing!r}; it said {lines!r}"


def case_menu(session):
    """The heading as the menu opens; each button's instruction as Tab reaches it."""
    session.wait_spoken(INSTRUCTIONS[0])
    assert_heard(session.since_mark(), [HEADING, "Exercise 1 push button", INSTRUCTIONS[0]],
                 "the menu opening")
    for exercise in range(2, 7):
        session.key("Tab")
        session.wait_spoken(f"Exercise {exercise} push button")
        session.settle()
        assert_heard(session.since_mark(), [INSTRUCTIONS[exercise - 1]],
                     f"Tab to exercise {exercise}")
    # Back to the first button for the next case.
    for _ in range(5):
        session.key("shift+Tab")
    session.wait_spoken("Exercise 1 push button")


# The keys of an English keyboard that type each Hungarian letter in the answer fields.
HUNGARIAN_KEYS = {"á": "apostrophe", "é": "semicolon", "í": "grave", "ű": "backslash",
                  "ő": "bracketleft", "ü": "minus", "ö": "0", "ú": "bracketright", "ó": "equal"}
PUNCTUATION_KEYS = {" ": "space", ".": "period", ",": "comma", "?": "shift+slash",
                    "!": "shift+1"}
SOLUTION = "The correct solution is: "
BASE_WORD = "Base word"


def keys_for(text):
    """The keys that type text into an answer field, through the program's key mapping."""
    keys = []
    for char in text:
        lower = char.lower()
        shift = "shift+" if char != lower else ""
        if lower in HUNGARIAN_KEYS:
            keys.append(shift + HUNGARIAN_KEYS[lower])
        elif char in PUNCTUATION_KEYS:
            keys.append(PUNCTUATION_KEYS[char])
        else:
            keys.append(shift + lower)
    return keys


def type_text(session, text):
    for key in keys_for(text):
        session.desk.key(key)
    session.settle()


def press(session, key, wanted=None):
    """The key, then what Orca said until it fell silent (or said wanted)."""
    session.key(key)
    if wanted:
        session.wait_spoken(wanted)
    session.settle()
    return session.since_mark()


def assert_once(lines, what):
    """No sentence said twice (the echo of a key is no sentence), and no announcement
    carries the role word."""
    said = [line for line in lines if line[-1:] in ".?!:"]
    repeated = sorted({line for line in said if said.count(line) > 1})
    assert not repeated, f"{what}: said more than once: {repeated!r} in {lines!r}"
    roles = [line for line in lines if line.startswith("notification")]
    assert not roles, f"{what}: the role word before {roles!r}"


def heard_once(lines, part, what):
    count = sum(line.count(part) for line in lines)
    assert count == 1, f"{what}: {part!r} said {count} times in {lines!r}"


def ask_solution(session, key, sentence=False):
    """Solution's box as Orca reads it: the answer; the box closed again. Orca ends a line
    that ends in no mark with a full stop, so only a sentence keeps its own."""
    lines = press(session, key, SOLUTION)
    answer = next(line for line in lines if line.startswith(SOLUTION))[len(SOLUTION):]
    press(session, "Return")
    return answer.rstrip() if sentence else answer.rstrip().removesuffix(".")


def check_opening(session, key, exercise, instruction):
    lines = press(session, key, CAPTIONS[exercise].strip())
    assert_heard(lines, [instruction], f"exercise {exercise} opening")
    assert_once(lines, f"exercise {exercise} opening")


def check_start(session, exercise, count, item_parts):
    lines = press(session, "alt+s", f"1 of {count}")
    assert_heard(lines, item_parts(session), f"exercise {exercise} Start")
    assert_once(lines, f"exercise {exercise} Start")
    return lines


def check_wrong(session, exercise, typed, boxes=1):
    """A wrong answer: the box is read, and once it is closed nothing is said twice."""
    type_text(session, typed)
    lines = press(session, "Return", "wrong")
    for _ in range(boxes):
        lines += press(session, "Return")
    assert_once(lines, f"exercise {exercise} wrong answer")


def case_round_ex1(session):
    """Exercise 1 from the menu: instruction, Start, a wrong and a right answer."""
    check_opening(session, "space", 1, "1. Put in the right endings: Kivel? Mivel? -val, -vel")
    check_start(session, 1, 35, lambda s: [sibling_text(s.focused(), BASE_WORD)])
    check_wrong(session, 1, "x")
    answer = ask_solution(session, "alt+u")
    # Solution leaves the focus in the base-word field: the whole word goes there.
    session.desk.key("ctrl+a")
    type_text(session, answer)
    lines = press(session, "Return", "2 of 35")
    assert_heard(lines, ["Right.", answer], "exercise 1 right answer")
    assert_once(lines, "exercise 1 right answer")


def case_round_ex2(session):
    """Exercise 2: the full-stop box corrects a right answer, which is then logged."""
    check_opening(session, "alt+2", 2, "2. Answer the questions using the words in brackets.")
    check_start(session, 2, 8, lambda s: labels_of(s.focused()))
    check_wrong(session, 2, "X.")
    answer = ask_solution(session, "alt+l", sentence=True)
    session.desk.key("ctrl+a")
    type_text(session, answer.removesuffix("."))
    lines = press(session, "Return", "full stop")
    lines += press(session, "Return", "2 of 8")
    assert_heard(lines, ["Right.", answer], "exercise 2 after the full-stop box")
    question = labels_of(session.focused())
    for part in question:
        heard_once(lines, part, "exercise 2 next question")
    assert_once(lines, "exercise 2 after the full-stop box")


def case_round_ex3(session):
    """Exercise 3 by its go-to key: the new instruction, then the verb first at Start."""
    lines = press(session, "alt+3", "3. Put in the correct form of the verb.")
    assert_once(lines, "switch to exercise 3")
    lines = check_start(session, 3, 10, lambda s: [text_of(s.focused())])
    verb = text_of(session.focused())
    announced = [line for line in lines if "1 of 10" in line]
    assert announced and announced[0].startswith(f"Verb: {verb}."), \
        f"exercise 3's item does not begin with its verb {verb!r}: {lines!r}"
    answer = ask_solution(session, "alt+l")
    session.desk.key("ctrl+a")
    type_text(session, answer)
    lines = press(session, "Return", "2 of 10")
    assert_heard(lines, ["Right.", answer], "exercise 3 right answer")
    assert_once(lines, "exercise 3 right answer")


def case_round_ex4(session):
    """Exercise 4 by its go-to key, a right answer."""
    lines = press(session, "alt+4", "4. Make sentences. Use reported speech.")
    assert_once(lines, "switch to exercise 4")
    check_start(session, 4, 9, lambda s: labels_of(s.focused()))
    answer = ask_solution(session, "alt+l", sentence=True)
    session.desk.key("ctrl+a")
    type_text(session, answer)
    lines = press(session, "Return", "2 of 9")
    assert_heard(lines, ["Right.", answer], "exercise 4 right answer")
    assert_once(lines, "exercise 4 right answer")


def gap_context(session):
    field = session.focused()
    return [sibling_text(field, f"Text part {n}") for n in (1, 2)]


def case_round_ex5(session):
    """Exercise 5: the first gap's words once at Start, a right gap locked, a wrong one."""
    check_opening(session, "alt+5", 5, "5. Fill in the gaps.")
    lines = press(session, "alt+s")
    for part in gap_context(session):
        heard_once(lines, part, "exercise 5 Start")
    type_text(session, "ják")
    lines = press(session, "Return", "1 of 16 done")
    assert_heard(lines, ["Right. ják."], "exercise 5 right answer")
    assert session.focused().name.startswith("Gap 2 of"), f"focus on {session.focused()}"
    assert_once(lines, "exercise 5 right answer")
    check_wrong(session, 5, "x")


def case_round_ex6(session):
    """Exercise 6: a right gap judged on leaving it with Tab, then a wrong one."""
    check_opening(session, "alt+6", 6, "6. Fill in the gaps:")
    lines = press(session, "alt+s", "Gap 1 of 21")
    assert_once(lines, "exercise 6 Start")
    type_text(session, "ok")
    lines = press(session, "Tab", "1 of 21 done")
    assert_heard(lines, ["Right. ok."], "exercise 6 right answer on leaving")
    assert_once(lines, "exercise 6 right answer on leaving")
    type_text(session, "x")
    lines = press(session, "Tab", "wrong")
    lines += press(session, "Return", "still open")
    assert_heard(lines, ["Gap 2 is still open with x.", "Gap 3 of 21"],
                 "exercise 6 wrong answer on leaving")
    assert_once(lines, "exercise 6 wrong answer on leaving")


def debug_since(session, start):
    """Orca's debug file from the byte offset start on."""
    with open(session.spoken_file, errors="replace") as log:
        log.seek(start)
        return log.read()


def case_field_whole(session):
    """A field typed into is read whole, in Hungarian, when the focus comes back to it."""
    field = session.focused()
    assert field is not None, "no field has the focus"
    session.key("End")
    # "meghívja", the grave accent typing í
    for key in ["m", "e", "g", "h", "grave", "v", "j", "a"]:
        session.key(key)
        session.settle(0.2)
    wait_for(lambda: text_of(field).endswith("meghívja"), 15,
             f"the typed word in the field; it holds {text_of(field)!r}")
    whole = text_of(field)
    session.key("shift+Tab")
    session.settle()
    start = os.path.getsize(session.spoken_file)
    session.key("Tab")
    session.settle()
    heard = " ".join(session.since_mark())
    assert re.search(r"(^|\W)" + re.escape(whole) + r"(\W|$)", heard), \
        f"Orca never said {whole!r} whole; it said {session.since_mark()!r}"
    assert "language='hu'" in debug_since(session, start), \
        "Orca was not told the field is Hungarian"


def case_chart_shown(session):
    """Char shows the chart, which Orca says as it appears; its rows are its text."""
    session.key("alt+c")
    lines = session.wait_spoken("Key chart")
    assert_heard(lines, ["á: apostrophe", "ű: backslash"], "the chart appearing")
    app = next(app for app in pyatspi.Registry.getDesktop(0)
               if app is not None and app.name == "virbo")
    chart = pyatspi.findDescendant(app, lambda node: node.name == "Key chart")
    assert chart is not None, "no key chart over AT-SPI"
    assert chart.getState().contains(pyatspi.STATE_SHOWING), "the chart is not showing"
    assert "é: semicolon" in text_of(chart), f"the chart's text is {text_of(chart)!r}"
    session.key("alt+c")
    session.settle()


def case_subject(session):
    """Tab reaches the subject box of exercise 5, which Orca names."""
    for _ in range(40):
        field = session.focused()
        if field is not None and field.name == "Subject":
            break
        session.key("Tab")
        session.settle(0.3)
    else:
        raise AssertionError("Tab never reached the subject box")
    assert_heard(session.since_mark(), ["Subject"], "Tab to the subject box")


def case_starting_space(session):
    """Exercise 4's answer field starts with a space, which Orca does not read out."""
    session.key("alt+4")
    session.wait_spoken(CAPTIONS[4].strip())
    session.settle()
    session.key("alt+s")
    session.settle()
    field = session.focused()
    assert field is not None and field.name == "Answer", f"focus on {field}"
    session.key("shift+Tab")
    session.settle()
    start = os.path.getsize(session.spoken_file)
    session.key("Tab")
    session.settle()
    field = session.focused()
    assert field is not None and field.name == "Answer", f"Tab back: focus on {field}"
    # A line of nothing but the space, which a synthesizer reads out as "space".
    spaces = re.findall(r"SPEECH OUTPUT: '\s+'", debug_since(session, start))
    assert not spaces, f"Orca read the starting space: {session.since_mark()!r}"


def case_exit_focus(session):
    """Exit goes back to the menu with the focus on the exercise just left."""
    session.key("alt+e")
    session.wait_spoken("Exercise 4 push button")


def case_about(session):
    """The About box from the menu: its text as it opens, Tab to the notepad, OK closes it."""
    # Orca's bridge hands the Alt press on only after Alt+H has opened the menu; a menu that
    # closed at it would leave Return to the exercise button behind.
    session.key("alt+h")
    session.wait_spoken("About...")
    session.key("Return")
    session.wait_spoken("About Virbo!")
    session.settle()
    assert_heard(session.since_mark(), ["Hungarian as a foreign language",
                                        "For more information click here:"],
                 "the About box opening")
    session.key("Tab")
    session.wait_spoken("More information push button")
    session.key("alt+o")
    session.wait_spoken("Exercise 4 push button")


def case_end(session):
    """End by its access key ends the program, as its button does."""
    session.key("alt+e")
    wait_for(lambda: not session.run.running(), 15, "Alt+E to end the program")
    status = session.run.process.returncode
    assert status == 0, f"the program ended with status {status}"


def case_quiet(session):
    """No warning and no sanitizer report."""
    session.run.assert_quiet()


def main():
    program = sys.argv[1]
    deadline = time.monotonic() + 120
    while other_orca():
        if time.monotonic() > deadline:
            print("SKIP: another Orca of this user runs, and Orca runs once per user")
            return SKIP
        time.sleep(1)
    session = Session(program)
    return run_cases(session, [
        ("menu: heading and instructions", case_menu),
        ("exercise 1: a round", case_round_ex1),
        ("exercise 2: a round with the full-stop box", case_round_ex2),
        ("exercise 3: switched to, the verb first", case_round_ex3),
        ("exercise 4: switched to, a round", case_round_ex4),
        ("exercise 5: a round", case_round_ex5),
        ("exercise 5: a field typed into is read whole", case_field_whole),
        ("exercise 5: the key chart said as it appears", case_chart_shown),
        ("exercise 5: the subject box's name", case_subject),
        ("exercise 6: a round, judged on leaving", case_round_ex6),
        ("exercise 4: the starting space is not read", case_starting_space),
        ("exit: the focus on the exercise left", case_exit_focus),
        ("the About box read, its notepad reached", case_about),
        ("end: by its access key", case_end),
        ("the program printed nothing", case_quiet),
    ])


if __name__ == "__main__":
    sys.exit(main())
