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


def open_exercise(session, exercise):
    """From the menu, by keyboard: Tab to the exercise's button, Space; the window's title."""
    session.key("space")
    session.wait_spoken(CAPTIONS[exercise].strip())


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


def case_question(session):
    """Exercise 2: Start, and the question with its key word is said before any typing."""
    session.key("Tab")
    session.wait_spoken("Exercise 2 push button")
    open_exercise(session, 2)
    session.settle()
    session.key("alt+s")
    session.settle()
    field = session.focused()
    assert field is not None and field.name == "Answer", f"focus on {field}"
    labels = labels_of(field)
    assert len(labels) >= 2, f"the answer field is labelled by {labels!r}"
    assert_heard(session.since_mark(), labels, "Start in exercise 2")


def case_verb(session):
    """Exercise 3, through the go-to button: the sentence around the verb and the person."""
    session.key("alt+3")
    session.settle()
    session.key("alt+s")
    session.settle()
    field = session.focused()
    assert field is not None and field.name == "Verb", f"focus on {field}"
    parts = [sibling_text(field, "Question before the gap"),
             sibling_text(field, "Question after the gap"), "Person:"]
    assert_heard(session.since_mark(), [part for part in parts if part], "Start in exercise 3")


def case_gaps(session):
    """Exercise 5: the words around the first gap, when the window opens on it and at Start."""
    session.key("alt+5")
    lines = session.wait_spoken(CAPTIONS[5].strip())
    session.settle()
    session.key("alt+s")
    session.settle()
    field = session.focused()
    assert field is not None and field.name.startswith("Gap 1 of"), f"focus on {field}"
    parts = [sibling_text(field, "Text part 1"), sibling_text(field, "Text part 2")]
    assert_heard(lines + session.since_mark(), parts, "exercise 5 up to Start")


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
    # Alt+H does not reach the menu bar while Orca runs: the menu opens by a click.
    left, top = session.desk.origin(session.desk.find(MENU))
    session.desk.click(left + 15, top + 10)
    session.wait_spoken("Help")
    session.key("Down")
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
        ("exercise 2: the question before typing", case_question),
        ("exercise 3: the sentence and person before typing", case_verb),
        ("exercise 5: the gap's surroundings before typing", case_gaps),
        ("exercise 5: a field typed into is read whole", case_field_whole),
        ("exercise 5: the key chart said as it appears", case_chart_shown),
        ("exercise 5: the subject box's name", case_subject),
        ("exercise 4: the starting space is not read", case_starting_space),
        ("exit: the focus on the exercise left", case_exit_focus),
        ("the About box read, its notepad reached", case_about),
        ("the program printed nothing", case_quiet),
    ])


if __name__ == "__main__":
    sys.exit(main())
