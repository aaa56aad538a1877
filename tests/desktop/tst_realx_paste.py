"""Pastes into the text fields of the real program on a real X server, from selection owners
that offer text, other data, nothing at all, too much, or die or hang in the middle.

    tst_realx_paste.py PROGRAM

After each paste the program still runs and has printed nothing; what was typed before the
paste and while it went on is all in the field; text went in and nothing else did; and the
window answered again within the time Qt itself waits for a selection owner. What a field
holds is read back by selecting it all and copying it into the CLIPBOARD, which this script
then reads as a requestor. Right answers as a PDF or a web page gives them (a decomposed
letter, a no-break space, a zero-width space) are pasted into exercise 1's ending field and
judged right, and the log shows them as the program prepared them.
"""

import re
import sys
import time
import unicodedata
from dataclasses import dataclass

import xdesktop
import xselection
from xdesktop import CAPTIONS, run_cases, wait_for

BEFORE, AFTER = "abc", "def"  # typed before the paste, and at once after it
TEXT = "pásted ő"  # not Latin-1 all through: UTF8_STRING has to win over STRING
LINE_MAX = 32767  # QLineEdit's own maxLength
TRANSCRIPT_LINE = 1000  # the transcript breaks longer pasted lines
# The window answers again within this long after a paste that Qt does not have to wait for.
QUICK = 5.0
# Qt's xcb clipboard (6.4) gives an owner 5 s for each answer and then asks again or gives up:
# a paste into a line edit asks a silent owner for its targets three times, the transcript
# only once; one that dies in the middle of the text costs one wait. Past these the
# window counts as hung.
QT_ANSWER = 5.0
MARGIN = 3.0


@dataclass
class Field:
    exercise: int
    name: str  # its accessible name, a regular expression
    line: bool = True  # a QLineEdit, rather than the transcript
    role: str = None  # where a control around it has the same name


FIELDS = {
    "ending (1)": Field(1, "Ending"),
    "answer line (2)": Field(2, "Answer"),
    "transcript (2)": Field(2, "Transcript", line=False),
    "verb (3)": Field(3, "Verb"),
    # The same QLineEdit as exercise 2's, in another mode.
    "line (4)": Field(4, "Answer"),
    # The first gap of its row, whose place does not depend on the texts before it.
    "gap 14 (5)": Field(5, "Gap 14 of .*"),
    # The line of the editable combo box, left of its arrow.
    "subject (5)": Field(5, "Subject", role="text"),
    "gap 1 (6)": Field(6, "Gap 1 of .*"),
}

# Exercise 1's other fields: the base word, and the log of right answers.
BASE_WORD = Field(1, "Base word")
LOG = Field(1, "Right answers", line=False)
SOLUTION = re.compile(r"The correct solution is: (.+)")
# Right answers as text copied from a PDF, a web page or a word processor brings them: the
# whole answer pasted into the ending field, the base word field emptied.
JUDGED = {
    "a decomposed letter": lambda answer: unicodedata.normalize("NFD", answer),
    "a no-break space at the end": lambda answer: answer + "\u00a0",
    "a zero-width space inside": lambda answer: answer[:2] + "\u200b" + answer[2:],
}

# How text gets in, and from which selection.
ROUTES = {"ctrl+v": "CLIPBOARD", "shift+Insert": "CLIPBOARD", "middle": "PRIMARY",
          "menu": "CLIPBOARD"}


class Session(xdesktop.Session):
    """One desktop; one program run for as long as it lasts, its windows reached by keys."""

    def __init__(self, path):
        super().__init__(path)
        self.exercise = self.window = None

    def stop(self):
        super().stop()
        self.exercise = self.window = None

    def at(self, exercise):
        """The exercise window, started, active and in front."""
        if self.program and not self.program.running():
            self.stop()
        if self.program and self.exercise == exercise:
            return
        if self.program and self.exercise:
            # The go-to buttons: exercises 2 to 4 share one window, the others replace it.
            self.desk.key(f"alt+{exercise}")
            self.window = wait_for(lambda: self.desk.find(CAPTIONS[exercise]), 15,
                                   CAPTIONS[exercise])
            self.desk.activate(self.window)
        else:
            self.window = self.open_exercise(exercise)
        self.exercise = exercise
        self.desk.key("alt+s")  # Start: the fields take typing, as for a learner

    def point(self, field, where):
        """A point of the field on the screen: near its start, or at the end of its text."""
        x, y, width, height = self.desk.control(self.window, field.name, field.role)
        if where == "start":
            return x + 6, y + height // 2
        if field.line:
            return x + width - 5, y + height // 2
        # Below the last line and left of the scroll bar: the end of the transcript.
        return x + width - 30, y + height - 8

    def owns_clipboard(self):
        owner = self.desk.selection_owner("CLIPBOARD")
        return owner and self.desk.same_client(owner, self.window.id)

    def type(self, text):
        for letter in text:
            self.desk.key(letter)


def paste(session, field, route):
    desk = session.desk
    if route == "middle":
        desk.click_through(*session.point(field, "end"), 2)
    elif route == "menu":
        desk.key("Menu")
        wait_for(lambda: desk.popups(session.window), 10, "the context menu")
        desk.key("p")
        try:
            wait_for(lambda: not desk.popups(session.window), 1)
        except AssertionError:  # Paste is disabled: nothing to paste
            desk.key("Escape")
            wait_for(lambda: not desk.popups(session.window), 10, "the context menu to close")
    else:
        desk.key(route)


def expected(field, state):
    # Qt takes a list of URLs for text too, in its own line edits as in the transcript.
    inserted = {"text": TEXT, "uri-list": xselection.URI,
                "big": xselection.big_text(TEXT).decode()}.get(state, "")
    if not field.line:
        return BEFORE + inserted + AFTER
    # A full line edit refuses what is typed into it.
    held = BEFORE + inserted[:LINE_MAX - len(BEFORE)]
    return held + AFTER[:max(0, LINE_MAX - len(held))]


def shown(text):
    if len(text) < 80:
        return repr(text)
    return f"{len(text)} characters {text[:30]!r}...{text[-30:]!r}"


def paste_case(session, name, state, route):
    field = FIELDS[name]
    began = time.monotonic()
    session.at(field.exercise)
    desk, program = session.desk, session.program
    desk.click_through(*session.point(field, "start"))
    desk.key("ctrl+a")
    desk.key("BackSpace")
    session.type(BEFORE)
    # Nobody holds the CLIPBOARD, so the copy that reads the field back shows as a new owner.
    xselection.offer(desk.name, "CLIPBOARD", "none").close()
    owner = xselection.offer(desk.name, ROUTES[route], state, TEXT)
    try:
        start = time.monotonic()
        paste(session, field, route)
        session.type(AFTER)
        desk.key("ctrl+a")
        desk.key("ctrl+c")
        waits = {"dies": 1, "silent": 3 if field.line else 1}.get(state)
        limit = waits * QT_ANSWER + MARGIN if waits else QUICK
        wait_for(lambda: not program.running() or session.owns_clipboard(), limit + 30,
                 "the field to be copied")
        frozen = time.monotonic() - start
        assert program.running(), f"the program ended with status {program.process.poll()}"
        text = xselection.read(desk.name, "CLIPBOARD").decode("utf-8")
    finally:
        owner.close()
        program.assert_quiet()
    assert state == "none" or owner.requests(), "the paste never reached the owner"
    if state == "dies":
        # Qt may keep the part that came, or drop it; the rest must be whole.
        part = text[len(BEFORE):len(text) - len(AFTER)] if text.endswith(AFTER) else text
        assert text.startswith(BEFORE) and text.endswith(AFTER), f"field holds {shown(text)}"
        assert xselection.big_text(TEXT).decode().startswith(part), f"field holds {shown(text)}"
    else:
        want = expected(field, state)
        got = text if field.line else text.replace("\n", "")
        assert got == want, f"field holds {shown(got)}, expected {shown(want)}"
        if not field.line:
            longest = max(len(line) for line in text.split("\n"))
            assert longest <= len(BEFORE) + TRANSCRIPT_LINE + len(AFTER), f"a line of {longest}"
    assert frozen <= limit, (f"the window answered after {frozen:.1f} s, limit {limit} s; "
                             f"the owner was asked for {owner.targets}")
    print(f"  answered after {frozen:.2f} s, {len(text)} characters read back, the case took "
          f"{time.monotonic() - began:.1f} s; the owner was asked for {owner.targets}", flush=True)


def solution(session):
    """The answer of the word on show, as the Solution button's box gives it."""
    desk = session.desk
    desk.key("alt+u")
    box = wait_for(lambda: next((w for w, _, dialog in desk.stacking() if dialog), None), 10,
                   "the Solution box")
    said = desk.control_name(box, SOLUTION.pattern)
    desk.key("Return")
    wait_for(lambda: not session.windows()[1], 10, "the Solution box to close")
    return SOLUTION.fullmatch(said).group(1).strip()


def copied(session, field):
    """What the field holds, selected all and copied into the CLIPBOARD; empty when nothing
    was copied within a few seconds, as an empty field copies nothing."""
    desk = session.desk
    xselection.offer(desk.name, "CLIPBOARD", "none").close()
    desk.click_through(*session.point(field, "start"))
    desk.key("ctrl+a")
    desk.key("ctrl+c")
    try:
        wait_for(session.owns_clipboard, 3)
    except AssertionError:
        return ""
    return xselection.read(desk.name, "CLIPBOARD").decode("utf-8")


def answered(session, text):
    """The base word field emptied, the text pasted into the ending field (by Ctrl+V), then
    Enter."""
    desk = session.desk
    desk.click_through(*session.point(BASE_WORD, "start"))
    desk.key("ctrl+a")
    desk.key("BackSpace")
    ending = FIELDS["ending (1)"]
    desk.click_through(*session.point(ending, "start"))
    desk.key("ctrl+a")
    desk.key("BackSpace")
    owner = xselection.offer(desk.name, "CLIPBOARD", "text", text)
    try:
        desk.key("ctrl+v")
        wait_for(owner.requests, 10, "the paste to reach the owner")
        # The field holds what was pasted, as it came.
        wait_for(lambda: copied(session, ending) == text, 10, f"{ascii(text)} in the field")
    finally:
        owner.close()
    desk.key("Return")


def judged_case(session, form):
    """The answer of the word on show, in the form, judged right: the log ends with it as
    the program prepared it (composed, with no character that draws nothing), a new word is
    on show and no box opened."""
    session.at(1)
    base, answer = copied(session, BASE_WORD), solution(session)
    assert base and answer.startswith(base[:-1]), f"{answer!r} the answer for {base!r}"
    # A decomposed letter needs an accented one: words without are answered plainly.
    while JUDGED[form](answer) == answer:
        answered(session, answer)
        base = wait_for(lambda: (shown := copied(session, BASE_WORD)) != base and shown, 10,
                        "the next base word")
        answer = solution(session)
    log = copied(session, LOG)
    typed = JUDGED[form](answer)
    answered(session, typed)
    want = log + answer + "; "
    try:
        wait_for(lambda: copied(session, LOG) == want, 10, f"the log to gain {answer!r}")
    except AssertionError:
        _, boxes, _ = session.windows()
        held = copied(session, LOG)
        # The base word field is empty now: the next case starts afresh.
        session.stop()
        raise AssertionError(f"{ascii(typed)} for {base!r}: the log holds {held!r}, "
                             f"boxes {boxes}") from None
    _, boxes, _ = session.windows()
    assert not boxes, f"message boxes {boxes}"
    assert copied(session, BASE_WORD) != base, "the same base word is still on show"
    session.clean()
    print(f"  {ascii(typed)} judged right for {base!r}", flush=True)


def cases():
    """The table, in the order of the windows.

    Every QLineEdit pastes through QLineEdit::paste and QClipboard::text, whatever the route
    and the content; what differs between the fields is the window's own handling of their
    keys and clicks. So every field takes text by every route, and nothing by Ctrl+V. The
    other contents go into one line and into the transcript, which has a paste of its own:
    by Ctrl+V (Shift+Insert is the same key sequence), by the middle button (the PRIMARY
    selection), and by the context menu, whose Paste asks what the clipboard holds. The
    slow owners, each worth seconds of Qt's waiting, go there by Ctrl+V only. Exercises 3
    and 4 show exercise 2's transcript itself, so it is pasted into once."""
    table = []
    for name in FIELDS:
        table += [(name, "text", route) for route in ROUTES]
        table.append((name, "none", "ctrl+v"))
        if name in ("answer line (2)", "transcript (2)"):
            table += [(name, state, "ctrl+v") for state in ("png", "uri-list", "html")]
            table += [(name, state, "middle") for state in ("none", "png", "html")]
            table.append((name, "none", "menu"))
            table += [(name, state, "ctrl+v") for state in ("big", "dies", "silent")]
    return table


def main():
    table = []
    for name, state, route in cases():
        table.append((f"paste {state} by {route} into {name}", paste_case, name, state, route))
        if (name, state, route) == ("ending (1)", "none", "ctrl+v"):
            # The answers judged while exercise 1 is on show.
            table += [(f"judged right: {form} pasted into ending (1)", judged_case, form)
                      for form in JUDGED]
    return run_cases(Session(sys.argv[1]), table)


if __name__ == "__main__":
    sys.exit(main())
