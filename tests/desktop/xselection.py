"""X selections for the tests: an owner in a process of its own, and a requestor.

    owner = offer(display_name, "CLIPBOARD", "text", "hello")
    ... paste in the program ...
    owner.requests()   # how many SelectionRequests the owner saw
    owner.close()

The owner runs as a separate process (this file run as a script), so that it can really die
in the middle of a transfer, as a crashed program would. What a state serves:

    none      nobody owns the selection
    text      TARGETS, UTF8_STRING, text/plain;charset=utf-8, STRING and TEXT
    png       image/png only (a small valid picture)
    uri-list  text/uri-list only
    html      text/html only
    big       at least BIG_SIZE bytes of text, more than a request can carry: sent by INCR
    dies      starts an INCR transfer of the big text, sends one part and exits
    silent    owns the selection and never answers

read() converts a selection as a requestor would and returns its bytes, INCR included.
"""

import os
import select
import struct
import subprocess
import sys
import threading
import time
import zlib

from Xlib import X, Xatom, display, error
from Xlib.protocol import event, request

STATES = ("none", "text", "png", "uri-list", "html", "big", "dies", "silent")
BIG_SIZE = 50 * 1000 * 1000
URI = "file:///etc/hostname"
URI_LIST = (URI + "\r\n").encode()
HTML = b"<html><body><b>bold</b> words</body></html>"
TEXT_TARGETS = ("UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TEXT")


def big_text(text=None):
    """The text the "big" and "dies" owners serve: the given text, whole, repeated to at least
    BIG_SIZE bytes."""
    unit = (text or "0123456789abcdefghijklmnopqrstuvwxyz").encode("utf-8")
    return unit * -(-BIG_SIZE // len(unit))


def png():
    """A valid 2x2 RGB picture."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + bytes([255, 0, 0, 0, 0, 255]) for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Owner:
    """The owner process of one offer."""

    def __init__(self, process):
        self.process = process
        self.targets = []  # what each SelectionRequest asked for, in order
        self.lock = threading.Lock()
        self.answered = threading.Event()  # set once it holds the selection, or has ended
        self.owned = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            if line.startswith(b"owned"):
                self.owned = True
                self.answered.set()
            elif line.startswith(b"request "):
                with self.lock:
                    self.targets.append(line[8:].strip().decode())
        self.answered.set()

    def requests(self):
        with self.lock:
            return len(self.targets)

    def running(self):
        return self.process.poll() is None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:  # an owner stuck in a write
            self.process.kill()
            self.process.wait()
        self.reader.join(5)
        self.process.stdout.close()


def offer(display_name, selection, state, text=None):
    """Starts an owner in the given state; returns once it holds the selection (or, for
    "none", once nobody does)."""
    if selection not in ("CLIPBOARD", "PRIMARY") or state not in STATES:
        raise ValueError(f"no such offer: {selection} {state}")
    process = subprocess.Popen([sys.executable, os.path.abspath(__file__), display_name,
                                selection, state], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE)
    process.stdin.write((text or "").encode("utf-8"))
    process.stdin.close()
    owner = Owner(process)
    if not owner.answered.wait(20) or not owner.owned:
        owner.close()
        raise AssertionError(f"the {state} owner of {selection} never took it")
    return owner


def read(display_name, selection, target="UTF8_STRING", timeout=30):
    """The selection converted to the target, or None if the owner refused or nobody owns it.
    Raises TimeoutError if the owner does not answer in time."""
    x = display.Display(display_name)
    try:
        window = x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                               event_mask=X.PropertyChangeMask)
        prop = x.intern_atom("VIRBO_TEST_READ")
        window.convert_selection(x.intern_atom(selection), x.intern_atom(target), prop,
                                 X.CurrentTime)
        x.flush()
        deadline = time.monotonic() + timeout
        notify = _next(x, deadline, lambda e: e.type == X.SelectionNotify)
        if notify.property == X.NONE:
            return None
        reply = window.get_property(prop, X.AnyPropertyType, 0, 2 ** 28, True)
        if reply is None:
            return None
        if reply.property_type != x.intern_atom("INCR"):
            return _bytes(reply)
        # Each part arrives as a new value of the property; deleting it asks for the next.
        parts = []
        while True:
            _next(x, deadline, lambda e: e.type == X.PropertyNotify and e.atom == prop and
                  e.state == X.PropertyNewValue)
            reply = window.get_property(prop, X.AnyPropertyType, 0, 2 ** 28, True)
            part = _bytes(reply) if reply else b""
            if not part:
                return b"".join(parts)
            parts.append(part)
    finally:
        x.close()


def _next(x, deadline, wanted):
    while True:
        while x.pending_events():
            e = x.next_event()
            if wanted(e):
                return e
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the selection owner did not answer")
        select.select([x.fileno()], [], [], min(left, 0.5))


def _id(window):
    return window if isinstance(window, int) else window.id


def _bytes(reply):
    value = reply.value
    if isinstance(value, (bytes, bytearray)):
        return bytes(value)
    if isinstance(value, str):
        return value.encode("latin-1")
    return b"".join(struct.pack("=I", v) for v in value)


class _Serve:
    """The owner's side, run in its own process."""

    def __init__(self, display_name, selection, state, text):
        self.state = state
        self.x = display.Display(display_name)
        # A requestor may go away at any time; a late BadWindow is no failure of the owner.
        self.x.set_error_handler(lambda *args: None)
        self.selection = self.x.intern_atom(selection)
        self.window = self.x.screen().root.create_window(
            0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.chunk = self.x.display.info.max_request_length * 4 - 64
        self.transfers = {}
        self.atom = self.x.intern_atom
        text_bytes = text.encode("utf-8")
        if state in ("big", "dies"):
            text_bytes = big_text(text)
        self.data = {}
        if state in ("text", "big", "dies"):
            for name in TEXT_TARGETS:
                self.data[name] = (text_bytes, "UTF8_STRING")
            latin1 = text_bytes.decode("utf-8").encode("latin-1", "replace")
            self.data["STRING"] = (latin1, "STRING")
        elif state == "png":
            self.data["image/png"] = (png(), "image/png")
        elif state == "uri-list":
            self.data["text/uri-list"] = (URI_LIST, "text/uri-list")
        elif state == "html":
            self.data["text/html"] = (HTML, "text/html")

    def server_time(self):
        """A timestamp of the server's, as ICCCM wants for taking a selection."""
        self.window.change_property(self.atom("VIRBO_TEST_TIME"), Xatom.STRING, 8, b"",
                                    X.PropModeAppend)
        self.x.flush()
        while True:
            e = self.x.next_event()
            if e.type == X.PropertyNotify and e.window == self.window:
                return e.time

    def run(self):
        self.time = self.server_time()
        if self.state == "none":
            # Taken first, so that the selection is surely let go, whoever had it.
            self.window.set_selection_owner(self.selection, self.time)
            request.SetSelectionOwner(display=self.x.display, window=X.NONE,
                                      selection=self.selection, time=self.time)
        else:
            self.window.set_selection_owner(self.selection, self.time)
        owner = _id(self.x.get_selection_owner(self.selection))
        expected = X.NONE if self.state == "none" else self.window.id
        if owner != expected:
            sys.exit(f"selection owner {owner:#x}, expected {expected:#x}")
        print("owned", flush=True)
        if self.state == "none":
            return
        parent = os.getppid()
        while os.getppid() == parent:
            select.select([self.x.fileno()], [], [], 1)
            while self.x.pending_events():
                self.handle(self.x.next_event())

    def handle(self, e):
        if e.type == X.SelectionRequest:
            print("request", self.x.get_atom_name(e.target), flush=True)
            if self.state != "silent":
                self.answer(e)
        elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
            key = (e.window.id, e.atom)
            if key in self.transfers:
                self.send_part(key)

    def answer(self, e):
        prop = e.property if e.property != X.NONE else e.target  # an obsolete requestor
        target = self.x.get_atom_name(e.target)
        requestor = e.requestor
        if target == "TARGETS":
            atoms = [self.atom(n) for n in ("TARGETS", "TIMESTAMP", *self.data)]
            requestor.change_property(prop, Xatom.ATOM, 32, atoms)
        elif target == "TIMESTAMP":
            requestor.change_property(prop, Xatom.INTEGER, 32, [self.time])
        elif target in self.data:
            data, kind = self.data[target]
            if len(data) > self.chunk:
                # Too big for one request: INCR, one part per deletion of the property.
                requestor.change_attributes(event_mask=X.PropertyChangeMask)
                requestor.change_property(prop, self.atom("INCR"), 32, [len(data)])
                self.transfers[(requestor.id, prop)] = [requestor, prop, self.atom(kind), data, 0]
            else:
                requestor.change_property(prop, self.atom(kind), 8, data)
        else:
            prop = X.NONE  # MULTIPLE and anything not offered are refused
        self.notify(e, prop)

    def notify(self, e, prop):
        reply = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                      target=e.target, property=prop)
        e.requestor.send_event(reply)
        self.x.flush()

    def send_part(self, key):
        requestor, prop, kind, data, offset = self.transfers[key]
        part = data[offset:offset + self.chunk]
        requestor.change_property(prop, kind, 8, part, X.PropModeAppend)
        self.x.sync()
        if not part:
            del self.transfers[key]
            return
        self.transfers[key][4] = offset + len(part)
        if self.state == "dies":
            os._exit(0)  # in the middle, as a crash would leave it


if __name__ == "__main__":
    try:
        _Serve(sys.argv[1], sys.argv[2], sys.argv[3], sys.stdin.read()).run()
    except (error.ConnectionClosedError, BrokenPipeError):
        pass
