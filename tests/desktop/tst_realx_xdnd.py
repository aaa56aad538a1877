"""The tests' XDND drag source (xdnd.py) when answers come late: an answer counts only for
the position it answers, so a drag never drops where its target refused.

    tst_realx_xdnd.py PROGRAM
    VIRBO_REALX_XDND_ROUNDS   how many rounds the program is made to answer late (12)

First against drop targets of the test's own, on a connection of their own, which answer
as each case wants: late, for a drag that has ended; again, for a window the drag has left;
or ask for the data of a drag that has ended. Then against the program: it is stopped while
a text is dragged onto its transcript, so that the wait for its answer runs out, and goes on
once the next drag, beside the transcript, has told it where it is. It then answers both at
once, the first drag's "yes" before the second's "no"; the second drag must take its own
answer, not drop, and the program must print nothing (a drop there made Qt print
"virbo::DrillWindow(...) : No drag target set.").
"""

import os
import signal
import sys
import threading
import time

from Xlib import X, Xatom, display, protocol

import xdnd
from xdesktop import Cases, Session

TEXT = "alma"


class FakeTargets(threading.Thread):
    """Mapped windows of another program, each XDND-aware, on a connection of their own and
    a thread of their own, which alone uses that connection once started; react() tells what
    each does with a message. What they were told is kept in log as (window index, message
    name, the message)."""

    def __init__(self, display_name, areas):
        super().__init__(daemon=True)
        self.x = display.Display(display_name)
        self.x.set_error_handler(lambda *_: None)
        root = self.x.screen().root
        self.areas = areas
        self.windows = []
        for left, top, width, height in areas:
            window = root.create_window(
                left, top, width, height, 0, X.CopyFromParent, X.InputOutput,
                X.CopyFromParent, override_redirect=True,
                background_pixel=self.x.screen().white_pixel, event_mask=X.PropertyChangeMask)
            window.change_property(self.atom("XdndAware"), Xatom.ATOM, 32, [xdnd.VERSION])
            window.map()
            self.windows.append(window)
        self.x.sync()
        self.sources = {}  # by window index: the window of the drag that entered it last
        self.log = []
        self.stopping = False

    def atom(self, name):
        return self.x.intern_atom(name)

    def centre(self, index):
        left, top, width, height = self.areas[index]
        return left + width // 2, top + height // 2

    def run(self):
        names = {self.atom(name): name for name in
                 ("XdndEnter", "XdndPosition", "XdndLeave", "XdndDrop")}
        while not self.stopping:
            if not self.x.pending_events():
                time.sleep(0.005)
                continue
            event = self.x.next_event()
            if event.type != X.ClientMessage or event.client_type not in names:
                continue
            index = next((i for i, w in enumerate(self.windows) if w.id == event.window.id),
                         None)
            if index is None:
                continue
            name = names[event.client_type]
            if name == "XdndEnter":
                self.sources[index] = event.data[1][0]
            self.log.append((index, name, event))
            self.react(index, name, event)

    def react(self, index, name, event):
        if name == "XdndPosition":
            self.status(index, self.sources[index], False)

    def status(self, index, source, accept):
        self.message(source, "XdndStatus", [self.windows[index].id, int(accept), 0, 0,
                                            self.atom("XdndActionCopy") if accept else 0])

    def finished(self, index, accepted):
        self.message(self.sources[index], "XdndFinished",
                     [self.windows[index].id, int(accepted),
                      self.atom("XdndActionCopy") if accepted else 0, 0, 0])

    def message(self, source, name, data):
        window = self.x.create_resource_object("window", source)
        window.send_event(protocol.event.ClientMessage(window=window,
                                                       client_type=self.atom(name),
                                                       data=(32, data)), event_mask=0)
        self.x.flush()

    def fetch(self, index, stamp, type_name="UTF8_STRING"):
        """The drag's data asked for as of that time: the text, or None if refused."""
        window, property = self.windows[index], self.atom("VIRBO_FAKE_DROP")
        window.convert_selection(self.atom("XdndSelection"), self.atom(type_name), property,
                                 stamp)
        self.x.flush()
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if not self.x.pending_events():
                time.sleep(0.005)
                continue
            event = self.x.next_event()
            if event.type == X.SelectionNotify and event.requestor.id == window.id:
                if event.property == X.NONE:
                    return None
                value = window.get_full_property(property, X.AnyPropertyType)
                return value.value.decode("utf-8") if value else None
        raise AssertionError("the source did not answer a request for its data")

    def drops(self):
        return [entry for entry in self.log if entry[1] == "XdndDrop"]

    def close(self):
        self.stopping = True
        self.join(5)
        self.x.close()


class ShortWait:
    """xdnd's wait for each answer made shorter for a while, so that late comes soon."""

    def __init__(self, seconds):
        self.seconds = seconds

    def __enter__(self):
        self.saved, xdnd.ANSWER_SECONDS = xdnd.ANSWER_SECONDS, self.seconds

    def __exit__(self, *_):
        xdnd.ANSWER_SECONDS = self.saved


def late_for_the_drag_before(desk):
    """The target holds its "yes" to the first drag until the second drag's position has
    come, then sends it, and its "no" to the second drag after it."""

    class Targets(FakeTargets):
        held = None

        def react(self, index, name, event):
            if name != "XdndPosition":
                return
            if self.held is None:
                self.held = self.sources[index]  # the first drag: no answer yet
                return
            self.status(index, self.held, True)
            self.status(index, self.sources[index], False)

    targets = Targets(desk.name, [(300, 300, 200, 200)])
    targets.start()
    source = xdnd.Source(desk.name)
    try:
        with ShortWait(0.3):
            first = source.drag([targets.centre(0)], text=TEXT)
            second = source.drag([targets.centre(0)], text=TEXT, until_accepted=True)
    finally:
        source.close()
        targets.close()
    assert not first.answered and not first.dropped, f"the first drag: {first}"
    assert second.answered and not second.accepted, f"the second drag: {second}"
    assert not second.dropped and not targets.drops(), \
        f"dropped where the target refused: {second}"


def late_from_the_target_before(desk):
    """The first target says "yes" again once the drag has left it; the second says "no"
    to its one position, after that."""

    class Targets(FakeTargets):
        def react(self, index, name, event):
            if name == "XdndPosition":
                self.status(index, self.sources[index], index == 0)
            elif name == "XdndLeave" and index == 0:
                self.status(0, self.sources[0], True)

    targets = Targets(desk.name, [(300, 300, 200, 200), (500, 300, 200, 200)])
    targets.start()
    try:
        outcome = xdnd.drag(desk.name, [targets.centre(0), targets.centre(1)], text=TEXT)
    finally:
        targets.close()
    assert outcome.answered and not outcome.accepted, f"the drag: {outcome}"
    assert not outcome.dropped and not targets.drops(), \
        f"dropped where the target refused: {outcome}"


def data_of_the_drag_before(desk):
    """A drop is fetched; in the next drag the target asks for the data once as of the
    first drag's time, which is refused, and once as of its own, which gets its text."""

    class Targets(FakeTargets):
        stamps, got = [], []

        def react(self, index, name, event):
            if name == "XdndPosition":
                self.stamps.append(event.data[1][3])
                if len(self.stamps) == 2:
                    self.got = [self.fetch(index, stamp) for stamp in self.stamps]
                self.status(index, self.sources[index], len(self.stamps) == 1)
            elif name == "XdndDrop":
                self.got = [self.fetch(index, event.data[1][2])]
                self.finished(index, True)

    targets = Targets(desk.name, [(300, 300, 200, 200)])
    targets.start()
    source = xdnd.Source(desk.name)
    try:
        first = source.drag([targets.centre(0)], text="első")
        fetched_first = list(targets.got)
        second = source.drag([targets.centre(0)], text="második")
    finally:
        source.close()
        targets.close()
    assert first.dropped and first.finished and fetched_first == ["első"], \
        f"the first drag: {first}, the target got {fetched_first}"
    assert targets.got == [None, "második"], \
        f"asked as of the first drag's time, then the second's, the target got {targets.got}"
    assert not second.dropped and second.fetched == ("UTF8_STRING",), f"the second drag: {second}"


class LateSource(xdnd.Source):
    """The tests' source, with a word to the test once it has entered a target."""

    entered = None

    def send(self, name, data):
        super().send(name, data)
        if name == "XdndEnter" and self.entered:
            self.entered()


def program_late_for_the_drag_before(session, rounds):
    window = session.open_exercise(2)
    desk, pid = session.desk, session.program.process.pid
    x = desk.origin(window)[0]
    left, top, width, height = desk.control(window, "Transcript")
    inside = left + width // 2, top + height // 2
    # Left of the transcript, on the bare window: no field there takes a drop.
    beside = (x + left) // 2, top + height // 2
    # What the program says there when it answers in time.
    into = xdnd.drag(desk.name, [inside], text=TEXT, until_accepted=True)
    assert into.dropped and into.finished, f"the transcript did not take a drop: {into}"
    there = xdnd.drag(desk.name, [beside], text=TEXT, until_accepted=True)
    assert there.answered and not there.accepted, f"beside the transcript: {there}"
    session.clean()

    def go_on():
        os.kill(pid, signal.SIGCONT)
        # Time to answer the first drag, before the second drag's position comes.
        time.sleep(0.3)

    source = LateSource(desk.name)
    wrong, printed, own = [], [], 0
    try:
        for round in range(1, rounds + 1):
            before = len(session.program.faults())
            os.kill(pid, signal.SIGSTOP)
            try:
                first = source.drag([inside], text=TEXT)
                source.entered = go_on
                second = source.drag([beside], text=TEXT, until_accepted=True)
            finally:
                source.entered = None
                os.kill(pid, signal.SIGCONT)
            time.sleep(0.2)
            if first.answered:
                wrong.append(f"round {round}: not late, the stopped program answered: {first}")
            elif second.dropped:
                wrong.append(f"round {round}: dropped where the program refused: {second}")
            own += second.answered
            printed += session.program.faults()[before:]
    finally:
        source.close()
    print(f"{rounds} rounds: {len(wrong)} wrong, {len(printed)} lines printed, {own} second "
          f"drags answered in time", flush=True)
    assert not wrong and not printed, \
        "\n".join(wrong + ["the program printed:"] + printed[:20])


def main():
    rounds = int(os.environ.get("VIRBO_REALX_XDND_ROUNDS", "12"))
    session = Session(sys.argv[1])
    cases = Cases()
    try:
        for name, case in (("a late answer for the drag before", late_for_the_drag_before),
                           ("a late answer from the target before", late_from_the_target_before),
                           ("a request for the data of the drag before", data_of_the_drag_before)):
            cases.run(name, case, session.desk)
        cases.run(f"the program's late answer for the drag before, {rounds} rounds",
                  program_late_for_the_drag_before, session, rounds)
    finally:
        session.close()
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main())
