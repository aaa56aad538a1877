"""An XDND drag source: drags a text or a list of files onto whatever window is at a point.

    source = Source(display_name)
    outcome = source.drag([(x, y), ...], text="...", uris=["file:///..."])
    source.close()

It is another program's small window on a connection of its own: it takes the pointer with a
real button press on itself, moves it with XTEST through the points, telling each drop
target on the way where the pointer is, and lets go at the last point (or, with
until_accepted, at the first point whose target would take the drop). A target that does not
answer in time is given up, so a drag never hangs its caller.

An answer counts only for the position it answers. Each drag has a window of its own, so
what a target says late about an earlier drag goes to that drag's window; an XdndStatus
counts only from the target it names in data[0], so what a target left earlier says does
not count for the next; and one position at a time is sent, the next only once this one is
answered, while a wait that runs out ends the drag. The data goes only to requests made in
the time of the drag that is under way: a request stamped before the drag took the
selection is for an earlier drag, and is refused. The windows outlive their drags, so that a
target that answers late still writes to a window that is there.
"""

import select
import time
from collections import namedtuple

from Xlib import X, Xatom, display, protocol
from Xlib.ext import xtest

VERSION = 5
TEXT_TYPES = ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING")
ANSWER_SECONDS = 1.0  # for each answer of the target, as a live target gives it at once
SERVER_SECONDS = 1.0  # for what the X server itself sends: a map, a press, a timestamp
DROP_SECONDS = 5.0  # for the data to be fetched and the drop finished

# at: where the pointer was let go, target: the window that took part last, accepted: its
# last answer, dropped: whether the drop was sent, fetched: the types the target asked for,
# finished: its last word on the drop (None if it said nothing), answered: whether it never
# let a wait run out.
Outcome = namedtuple("Outcome", "at target accepted dropped fetched finished answered")


def drag(display_name, points, text=None, uris=None, until_accepted=False):
    """One drag from a source of its own."""
    source = Source(display_name)
    try:
        return source.drag(points, text, uris, until_accepted)
    finally:
        source.close()


class Source:
    def __init__(self, display_name):
        self.x = display.Display(display_name)
        # A target may go while it is dragged over: nothing to report on this connection.
        self.x.set_error_handler(lambda *_: None)
        self.root = self.x.screen().root
        self.window = None  # the drag's own, a new one each drag
        self.windows = []  # every drag's, kept till close() for the targets that answer late
        self.payloads = {}
        self.pressed = False
        self.time = X.CurrentTime
        self.target = None

    def new_window(self):
        window = self.root.create_window(
            0, 0, 6, 6, 0, X.CopyFromParent, X.InputOutput, X.CopyFromParent,
            override_redirect=True, background_pixel=self.x.screen().black_pixel,
            event_mask=X.StructureNotifyMask | X.PropertyChangeMask | X.ButtonPressMask |
            X.ButtonReleaseMask)
        self.windows.append(window)
        return window

    def atom(self, name):
        return self.x.intern_atom(name)

    def close(self):
        try:
            self.let_go()
            for window in self.windows:
                window.destroy()
            self.x.close()
        except Exception:  # the server went first: nothing left to tidy
            pass

    def drag(self, points, text=None, uris=None, until_accepted=False):
        # A file manager offers the files' names as text too: both may come.
        payloads = {}
        if uris is not None:
            payloads["text/uri-list"] = "".join(uri + "\r\n" for uri in uris)
        if text is not None:
            payloads.update((name, text) for name in TEXT_TYPES)
        if not payloads:
            raise ValueError("a drag carries a text or a list of files")
        self.wait(lambda e: False, 0)  # what came late for the drag before
        self.window = self.new_window()
        self.payloads = payloads
        self.type_atoms = [self.atom(name) for name in payloads]
        self.window.change_property(self.atom("XdndTypeList"), Xatom.ATOM, 32, self.type_atoms)
        self.at, self.target, self.version = None, None, VERSION
        self.accepted, self.fetched, self.finished, self.answered = False, [], None, True
        try:
            dropped = self.run(points, until_accepted)
        finally:
            self.let_go()
            self.payloads = {}
            self.window.unmap()
            # A request that comes after the drag is refused at once, by the server.
            protocol.request.SetSelectionOwner(display=self.x.display, window=X.NONE,
                                               selection=self.atom("XdndSelection"),
                                               time=X.CurrentTime)
            self.x.flush()
        target = self.target.id if self.target else None
        return Outcome(self.at, target, self.accepted, dropped, tuple(self.fetched),
                       self.finished, self.answered)

    def run(self, points, until_accepted):
        """Whether the drop was sent."""
        self.window.map()
        self.x.flush()
        if not self.wait(lambda e: e.type == X.MapNotify, SERVER_SECONDS):
            return False
        self.time = self.server_time()
        self.window.set_selection_owner(self.atom("XdndSelection"), self.time)
        xtest.fake_input(self.x, X.MotionNotify, x=2, y=2)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        self.pressed = True
        self.x.flush()
        # Another client's grab (an open menu) takes the press: then there is no drag.
        if not self.wait(lambda e: e.type == X.ButtonPress, SERVER_SECONDS):
            return False
        for x, y in points:
            xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
            self.at = x, y
            self.move_to(self.target_at(x, y), x, y)
            if not self.answered or (until_accepted and self.accepted):
                break
        self.let_go()
        if self.target is None:
            return False
        if not self.accepted:
            self.send("XdndLeave", [self.window.id, 0, 0, 0, 0])
            return False
        self.send("XdndDrop", [self.window.id, 0, self.time, 0, 0])
        if not self.wait(lambda e: self.is_answer(e, "XdndFinished"), DROP_SECONDS):
            self.answered = False
        return True

    def let_go(self):
        if self.pressed:
            xtest.fake_input(self.x, X.ButtonRelease, 1)
            self.x.flush()
            self.pressed = False

    def server_time(self):
        """A timestamp of the server's own, as the selection rules want one."""
        self.window.change_property(self.atom("XdndTimestamp"), Xatom.STRING, 8, b"")
        self.x.flush()
        event = self.wait(lambda e: e.type == X.PropertyNotify, SERVER_SECONDS)
        return event.time if event else X.CurrentTime

    def target_at(self, x, y):
        """The XDND-aware window under the point, going down from the top-level windows."""
        window = self.root
        while True:
            try:
                child = window.translate_coords(self.root, x, y).child
            except Exception:  # gone while we looked
                return None
            if getattr(child, "id", child) in (X.NONE, self.window.id):
                return None
            try:
                aware = child.get_full_property(self.atom("XdndAware"), Xatom.ATOM)
            except Exception:
                return None
            if aware and aware.value:
                self.version = min(VERSION, aware.value[0])
                return child
            window = child

    def move_to(self, target, x, y):
        if self.target is not None and (target is None or target.id != self.target.id):
            self.send("XdndLeave", [self.window.id, 0, 0, 0, 0])
            self.target, self.accepted = None, False
        if target is None:
            return
        if self.target is None:
            self.target = target
            more = 1 if len(self.type_atoms) > 3 else 0
            first = (self.type_atoms + [0, 0, 0])[:3]
            self.send("XdndEnter", [self.window.id, (self.version << 24) | more, *first])
        # The next position goes only once this one is answered, or the drag ends: so the
        # one status of this drag's target that comes now answers this position.
        self.send("XdndPosition", [self.window.id, 0, (x << 16) | y, self.time,
                                   self.atom("XdndActionCopy")])
        status = self.wait(lambda e: self.is_answer(e, "XdndStatus"), ANSWER_SECONDS)
        if status:
            self.accepted = bool(status.data[1][1] & 1)
        else:
            self.answered, self.accepted = False, False

    def send(self, name, data):
        event = protocol.event.ClientMessage(window=self.target, client_type=self.atom(name),
                                             data=(32, data))
        self.target.send_event(event, event_mask=0)
        self.x.flush()

    def is_message(self, event, name):
        return event.type == X.ClientMessage and event.client_type == self.atom(name)

    def is_answer(self, event, name):
        """A message of the drag under way from its current target: sent to this drag's
        window, and naming the target in data[0], as XdndStatus and XdndFinished do."""
        return (self.is_message(event, name) and self.window is not None and
                self.target is not None and event.window.id == self.window.id and
                event.data[1][0] == self.target.id)

    def in_this_drag(self, request):
        """Whether a request for the selection is this drag's: made to its window, and not
        stamped before the drag took the selection (X times wrap around after 2**32 ms)."""
        if self.window is None or request.owner.id != self.window.id or not self.payloads:
            return False
        return (request.time == X.CurrentTime or self.time == X.CurrentTime or
                (request.time - self.time) & 0xFFFFFFFF < 0x80000000)

    def wait(self, wanted, seconds):
        """The first event that wanted() takes, serving the target's requests meanwhile; None
        once the time is up."""
        deadline = time.monotonic() + seconds
        while True:
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == X.SelectionRequest:
                    self.serve(event)
                    continue
                if self.is_answer(event, "XdndFinished"):
                    self.finished = bool(event.data[1][1] & 1)
                if wanted(event):
                    return event
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.x.fileno()], [], [], left)

    def serve(self, request):
        """Hands the dragged data to the target, in the type it asks for, or refuses; a request
        for an earlier drag is refused."""
        property = request.property or request.target
        requestor = request.requestor
        name = self.x.get_atom_name(request.target)
        try:
            if not self.in_this_drag(request):
                property = X.NONE
            elif name == "TARGETS":
                requestor.change_property(property, Xatom.ATOM, 32,
                                          [self.atom("TARGETS"), *self.type_atoms])
            elif name in self.payloads:
                encoding = "latin-1" if name == "STRING" else "utf-8"
                requestor.change_property(property, request.target, 8,
                                          self.payloads[name].encode(encoding, "replace"))
                self.fetched.append(name)
            else:
                property = X.NONE
        except Exception:  # the requestor went: it gets no answer
            return
        answer = protocol.event.SelectionNotify(time=request.time, requestor=requestor,
                                                selection=request.selection,
                                                target=request.target, property=property)
        requestor.send_event(answer, event_mask=0)
        self.x.flush()
