"""A private X desktop for the tests: Xvfb with openbox, the real program, real X input.

Input goes in through XTEST, as a user's keyboard and mouse would give it; what the program
shows is read back from the window manager's own lists, and where its controls are from what
it tells a screen reader.
"""

import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

import xselection

XK.load_keysym_group("xkb")  # the third-level shift (AltGr) and the dead keys

ACCESSIBLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "accessible.py")

MENU = "  Virbo! 14. lecke"
BACKGROUND = "   V I R B O  !"
ABOUT = "  About Virbo!"
CAPTIONS = {1: MENU + ": 1.", 2: MENU + ": 2", 3: MENU + ": 3", 4: MENU + ": 4",
            5: MENU + ": 5.", 6: MENU + ": 6."}


class Servers:
    """Processes of a test's own with a private runtime directory; close() ends them, the
    last started first. They also end when the test is killed."""

    def __init__(self, prefix):
        self.tmp = tempfile.mkdtemp(prefix=prefix)  # mode 700, as Wayland wants too
        self.processes = []

    def start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=ends_with_test,
                                   **options)
        self.processes.append(process)
        return process

    def start_x(self, command):
        """An X server, given -displayfd: the name of the display it chose."""
        read_end, write_end = os.pipe()
        self.start(command + ["-displayfd", str(write_end)], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            return ":" + pipe.readline().strip()

    def start_bus(self, env):
        """A session bus of the test's own, which starts the accessibility bus on demand:
        its address."""
        read_end, write_end = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                   pass_fds=(write_end,), env=env)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            return pipe.readline().strip()

    def close(self):
        try:
            for process in reversed(self.processes):
                stop(process)
        finally:
            shutil.rmtree(self.tmp, ignore_errors=True)


class Desktop(Servers):
    """Xvfb and openbox on a display of their own; closed with close().

    resizable: Xtigervnc instead, whose screen can change its size (resize()) and its monitors
    at run time; it serves no VNC client.
    accessible: a session bus of its own too, on which the programs started with env() serve
    a screen reader, so that control() finds their controls.
    """

    def __init__(self, size="1280x1024", resizable=False, accessible=False, depth=24):
        super().__init__("virbo-x-")
        if resizable:
            server = ["Xtigervnc", "-geometry", size, "-depth", str(depth), "-SecurityTypes", "None",
                      "-rfbport", "-1"]
        else:
            server = ["Xvfb", "-screen", "0", f"{size}x{depth}"]
        self.name = self.start_x(server + ["-nolisten", "tcp"])
        self.x = display.Display(self.name)
        self.root = self.x.screen().root
        self.bus = None
        if accessible:
            self.bus = self.start_bus(self.env())
        self.start(["openbox", "--sm-disable"], env=self.env())
        wait_for(lambda: self.prop(self.root, "_NET_SUPPORTING_WM_CHECK") is not None, 10)

    def env(self, **extra):
        env = dict(os.environ, DISPLAY=self.name, XDG_RUNTIME_DIR=self.tmp)
        env.pop("WAYLAND_DISPLAY", None)
        if self.bus:
            env.update(DBUS_SESSION_BUS_ADDRESS=self.bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra)
        return env

    # Reading what is on screen.

    def atom(self, name):
        return self.x.intern_atom(name)

    def prop(self, window, name):
        reply = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return reply.value if reply else None

    def title(self, window):
        name = self.prop(window, "_NET_WM_NAME")
        if name is None:
            name = self.prop(window, "WM_NAME")
        return name.decode("utf-8", "replace") if isinstance(name, bytes) else str(name or "")

    def is_dialog(self, window):
        types = self.prop(window, "_NET_WM_WINDOW_TYPE") or []
        return self.atom("_NET_WM_WINDOW_TYPE_DIALOG") in types

    def stacking(self):
        """The managed windows, bottom first, as (window, title, dialog)."""
        ids = self.prop(self.root, "_NET_CLIENT_LIST_STACKING") or []
        windows = []
        for wid in ids:
            window = self.x.create_resource_object("window", wid)
            try:
                windows.append((window, self.title(window), self.is_dialog(window)))
            except Exception:  # gone while we looked
                pass
        return windows

    def titles(self):
        return [title for _, title, _ in self.stacking()]

    def find(self, title):
        for window, name, dialog in self.stacking():
            if name == title and not dialog:
                return window
        return None

    def frame(self, window):
        """The window's frame on the screen, (x, y, width, height), and its client area."""
        left, top = self.origin(window)
        size = window.get_geometry()
        extents = self.prop(window, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        return ((left - extents[0], top - extents[2], size.width + extents[0] + extents[1],
                 size.height + extents[2] + extents[3]), (left, top, size.width, size.height))

    def control(self, window, name, role=None, seconds=15):
        """The place on the screen, (x, y, width, height), of the shown control in the window
        whose accessible name matches name (a regular expression, as a whole), and of the
        role if given: the way a screen reader finds it, whatever the layout (accessible.py).
        Buttons are named by their text without the mnemonic's ampersand. On a desktop made
        accessible only."""
        return tuple(self.accessible(window, name, role, seconds)["place"])

    def control_name(self, window, name, role=None, seconds=15):
        """The whole accessible name of that control: a label's text, a message box's."""
        return self.accessible(window, name, role, seconds)["name"]

    def accessible(self, window, name, role, seconds):
        """What accessible.py finds of the control, once it is there."""
        title = self.title(window)
        pid = (self.prop(window, "_NET_WM_PID") or [0])[0]
        command = [sys.executable, ACCESSIBLE, str(pid), title, name] + ([role] if role else [])

        def look():
            try:
                done = subprocess.run(command, env=self.env(), stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, text=True, timeout=seconds + 5,
                                      preexec_fn=ends_with_test)
            except subprocess.TimeoutExpired:
                return None
            return json.loads(done.stdout) if done.returncode == 0 else None

        return wait_for(look, seconds, f"{name!r} in {title!r}")

    def centre(self, window, name):
        x, y, width, height = self.control(window, name)
        return x + width // 2, y + height // 2

    def frame_under(self, x, y):
        """The title of the topmost window whose frame, not its client area, is at the point."""
        def inside(area):
            return area[0] <= x < area[0] + area[2] and area[1] <= y < area[1] + area[3]

        for window, title, _ in reversed(self.stacking()):
            try:
                frame, client = self.frame(window)
            except Exception:  # gone while we looked
                continue
            if inside(client):
                return None
            if inside(frame):
                return title
        return None

    def active(self):
        value = self.prop(self.root, "_NET_ACTIVE_WINDOW")
        return value[0] if value else 0

    def origin(self, window):
        """Where the window's client area starts on the screen."""
        at = window.translate_coords(self.root, 0, 0)
        return -at.x, -at.y

    def selection_text(self, selection="CLIPBOARD", seconds=2.0):
        """The selection's text as another program would paste it, or None: no owner, no
        text, or no answer in time."""
        try:
            data = xselection.read(self.name, selection, timeout=seconds)
        except TimeoutError:
            return None
        return None if data is None else data.decode("utf-8", "replace")

    # Input, as the user gives it.

    def keycode(self, name):
        return self.x.keysym_to_keycode(XK.string_to_keysym(name))

    def press_codes(self, codes, level=0):
        """Keys by their place on the keyboard, so the layout decides what they type: level 1
        with Shift, 2 with the third-level key (AltGr), 3 with both."""
        shifts = []
        if level & 1:
            shifts.append(self.keycode("Shift_L"))
        if level & 2:
            shifts.append(self.keycode("ISO_Level3_Shift") or self.keycode("Alt_R"))
        shifts = [code for code in shifts if code]
        for code in shifts:
            xtest.fake_input(self.x, X.KeyPress, code)
        for code in codes:
            xtest.fake_input(self.x, X.KeyPress, code)
            xtest.fake_input(self.x, X.KeyRelease, code)
        for code in reversed(shifts):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def press_keys(self, combo):
        press_keys(self.x, combo)

    def press_button(self, button=1):
        xtest.fake_input(self.x, X.ButtonPress, button)
        xtest.fake_input(self.x, X.ButtonRelease, button)

    def key(self, combo):
        self.press_keys(combo)
        self.x.sync()

    def move(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def click(self, x, y):
        self.move(x, y)
        self.press_button()
        self.x.sync()

    def key_and_click(self, combo):
        """A key and a click in the same instant, the click wherever the pointer is."""
        self.press_keys(combo)
        self.press_button()
        self.x.sync()

    def close_request(self, window):
        """What the title bar's close box sends."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom("_NET_CLOSE_WINDOW"),
            data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.sync()

    # Changes to the desktop, as a learner makes them in its settings.

    def resize(self, width, height):
        """The screen at another size through RandR, as a monitor's is changed; False where
        the server cannot: Xvfb makes a mode of any size up to the one it started with."""
        def run(*args):
            return subprocess.run(["xrandr", "-display", self.name, *args], text=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

        listing = run()
        output = next((line.split()[0] for line in listing.stdout.splitlines()
                       if " connected" in line), None)
        if listing.returncode or output is None:
            return False
        mode = f"{width}x{height}"
        if not any(line.split()[0] == mode for line in listing.stdout.splitlines()
                   if line.startswith("   ")):
            run("--newmode", mode, "60", str(width), str(width + 8), str(width + 16),
                str(width + 24), str(height), str(height + 1), str(height + 2), str(height + 3))
            run("--addmode", output, mode)
        return run("--output", output, "--mode", mode).returncode == 0

    def screen_size(self):
        geometry = self.root.get_geometry()
        return geometry.width, geometry.height

    def set_layout(self, layout, variant=""):
        """Another keyboard layout, as a learner switches to it; key names follow it."""
        subprocess.run(["setxkbmap", "-display", self.name, "-layout", layout, "-variant",
                        variant], check=True, stdout=subprocess.DEVNULL)
        first = self.x.display.info.min_keycode
        count = self.x.display.info.max_keycode - first + 1
        self.x.refresh_keyboard_mapping(protocol.event.MappingNotify(
            request=X.MappingKeyboard, first_keycode=first, count=count))
        # The program takes the new map with the first key that follows, and loses the keys
        # that come with it: a Shift press goes first.
        self.press_codes([self.keycode("Shift_L")])
        time.sleep(0.1)

    def activate(self, window):
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom("_NET_ACTIVE_WINDOW"),
            data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.sync()
        wait_for(lambda: self.active() == window.id, 5)

    # Pop-up menus and selections, for the paste tests.

    def click_through(self, x, y, button=1):
        """A click that has reached the window when this returns. openbox holds a click on a
        client in a grab of its own until it has seen it, while keys go straight on; so keys
        sent at once after click() may reach the program first."""
        self.move(x, y)
        mask = {1: X.Button1Mask, 2: X.Button2Mask, 3: X.Button3Mask}[button]
        for kind, down in ((X.ButtonPress, True), (X.ButtonRelease, False)):
            xtest.fake_input(self.x, kind, button)
            self.x.sync()
            wait_for(lambda: bool(self.root.query_pointer().mask & mask) == down, 10,
                     "the window manager to pass the click on")

    def popups(self, of_window):
        """The menus shown by the client of a window: its mapped override-redirect windows,
        as (x, y) on the screen. Qt also maps a 1x1 one of its own, left out here."""
        shown = []
        for window in self.root.query_tree().children:
            try:
                if (not self.same_client(window.id, of_window.id) or
                        not window.get_attributes().override_redirect or
                        window.get_attributes().map_state != X.IsViewable):
                    continue
                place = window.get_geometry()
            except Exception:  # gone while we looked
                continue
            if place.width > 1 and place.height > 1:
                shown.append((place.x, place.y))
        return shown

    def same_client(self, a, b):
        """Whether two resource ids were made by the same client."""
        mask = self.x.display.info.resource_id_mask
        return a & ~mask == b & ~mask

    def selection_owner(self, name):
        owner = self.x.get_selection_owner(self.atom(name))
        return owner if isinstance(owner, int) else owner.id


class Run:
    """A run of the program; its output is kept to look for faults. ignored: a regular
    expression for lines of others' making, which are no fault of the program."""

    def __init__(self, command, env, ignored=None):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.ignored = re.compile(ignored) if ignored else None
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, preexec_fn=ends_with_test)

    def running(self):
        return self.process.poll() is None

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def faults(self):
        """The program prints nothing: any line is a sanitizer report or a Qt warning."""
        return [line for line in self.output().splitlines()
                if line.strip() and not (self.ignored and self.ignored.match(line))]

    def assert_quiet(self, when=""):
        faults = self.faults()
        assert not faults, when + "the program printed:\n" + "\n".join(faults[:30])

    def stop(self):
        if self.running():
            self.process.kill()
        self.process.wait()


class Program(Run):
    """The program under test on a desktop, started until it shows its menu and background."""

    def __init__(self, desktop, path, **env):
        super().__init__([path], desktop.env(QT_QPA_PLATFORM="xcb", **env))
        self.desktop = desktop
        try:
            # A first start in a sanitizer build on a busy two-core machine takes its time.
            wait_for(lambda: self.owns(desktop.find(MENU)) and self.owns(desktop.find(BACKGROUND)),
                     90, "the menu and the background")
        except AssertionError:
            self.stop()
            raise

    def owns(self, window):
        """A window of this run, not of one that went before it."""
        pid = self.desktop.prop(window, "_NET_WM_PID") if window else None
        return bool(pid) and pid[0] == self.process.pid


class Session:
    """One desktop for all cases; the program is started again whenever it has ended."""

    def __init__(self, path, desk=None):
        self.path = path
        self.desk = desk or Desktop(accessible=True)
        self.program = None

    def fresh(self):
        self.stop()
        self.program = Program(self.desk, self.path)
        self.desk.activate(self.desk.find(MENU))
        return self.program

    def stop(self):
        if self.program:
            self.program.stop()
            self.program = None

    def close(self):
        self.stop()
        self.desk.close()

    def windows(self):
        """The program's main windows on screen, and whether any message box is up."""
        titles = settle(self.desk)
        boxes = [t for _, t, dialog in self.desk.stacking() if dialog]
        return sorted(t for _, t, dialog in self.desk.stacking() if not dialog), boxes, titles

    def expect(self, *titles):
        expected = sorted(titles)
        wait_for(lambda: self.windows()[0] == expected, 30, f"windows {expected}")
        shown, boxes, _ = self.windows()
        assert not boxes, f"unexpected message boxes {boxes}"
        assert shown == expected, f"windows {shown}, expected {expected}"
        self.clean()

    def clean(self):
        self.program.assert_quiet()

    def open(self, keys, title):
        """From a fresh menu, the window those keys open."""
        for attempt in range(3):
            self.fresh()
            # Keys sent before the menu has taken the focus are lost on a busy machine.
            time.sleep(0.1 * (attempt + 1))
            for key in keys:
                self.desk.key(key)
            try:
                window = wait_for(lambda: self.desk.find(title), 15, title)
            except AssertionError:
                continue
            self.desk.activate(window)
            return window
        raise AssertionError(f"{' '.join(keys)} in the menu opened no {title!r}")

    def open_exercise(self, number):
        """From a fresh menu: the number's picture button by Tab, then Enter."""
        return self.open(["Tab"] * (number - 1) + ["Return"], CAPTIONS[number])


def stop(process, seconds=5):
    """Asks a process to end and kills it when it has not within seconds: a server that
    ignores the signal (Orca once did) must not hang a test whose checks have passed."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(seconds)
            return
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait()


_prctl = ctypes.CDLL(None, use_errno=True).prctl  # looked up before any fork


def ends_with_test():
    """In a child before it starts: it ends with the test, also when the test is killed on a
    time-out."""
    _prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def press_keys(x, combo):
    """One key with its modifiers, e.g. "alt+2", "Return", "shift+Tab", on the connection x;
    not yet sent."""
    names = [{"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}.get(n, n)
             for n in combo.split("+")]
    codes = [x.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for code in codes:
        xtest.fake_input(x, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(x, X.KeyRelease, code)


def wait_for(condition, seconds, what="a condition"):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.01)


def settle(desktop, seconds=0.25):
    """The window list once it has stopped changing for a while."""
    last, since = None, time.monotonic()
    deadline = since + 10
    while time.monotonic() < deadline:
        now = desktop.titles()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return now
        time.sleep(0.01)
    return last


class Cases:
    """A flat runner: each case prints a line; the last line counts them for CI."""

    def __init__(self):
        self.passed = self.failed = 0

    def run(self, name, case, *args):
        try:
            case(*args)
        except Exception as error:  # any failure of one case is reported and counted
            self.failed += 1
            print("FAIL", name, "-", error, flush=True)
        else:
            self.passed += 1
            print("PASS", name, flush=True)

    def finish(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 1 if self.failed or not self.passed else 0


def run_cases(session, table):
    """Each (name, case, *args) of the table as case(session, *args), then the session
    closed; the exit status."""
    cases = Cases()
    try:
        for name, case, *args in table:
            cases.run(name, case, session, *args)
    finally:
        session.close()
    return cases.finish()
