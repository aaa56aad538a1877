"""Typing through an input method that hands keys back: the real program with ibus-daemon and
ibus-typing-booster on a private X desktop and a private session bus.

    tst_ibus.py PROGRAM

Behind a word it holds, Typing Booster gives the word and then hands back a key it does not
use, and Debian 12's Qt 6.4 ibus input context crashed on those with Control that are not
Latin-1 (Ctrl+Return, Ctrl+ő), before any key event existed. Each key goes to a fresh program, in an answer field, on a Hungarian layout; then the
letters typed there must still come through the engine.
"""

import os
import sys
import time

import gi
from Xlib import X
from Xlib.ext import xtest

gi.require_version("IBus", "1.0")
from gi.repository import IBus  # noqa: E402 (needs the version first)

import xdesktop  # noqa: E402
from xdesktop import CAPTIONS, MENU, Desktop, Program, run_cases, wait_for  # noqa: E402

ENGINE = "typing-booster"
# Keys by their place on the keyboard: on the Hungarian layout 34 is ő and 51 is ű.
RETURN, O_DOUBLE_ACUTE, U_DOUBLE_ACUTE = 36, 34, 51
# Letters by place on the Hungarian layout (z and y swap places there): s z i a, and j ó.
SZIA, JO = (39, 29, 31, 38), (44, 21)


class Session(xdesktop.Session):
    """Xvfb, openbox, a session bus and ibus-daemon with Typing Booster as its engine, all in
    the desktop's private folder, which close() removes."""

    def __init__(self, path):
        super().__init__(path, Desktop())
        self.contexts = set()
        try:
            self.start_ibus()
        except BaseException:
            self.desk.close()
            raise

    def start_ibus(self):
        home = os.path.join(self.desk.tmp, "home")
        os.makedirs(home)
        self.env = {"HOME": home, "XDG_CONFIG_HOME": home + "/config",
                    "XDG_CACHE_HOME": home + "/cache", "XDG_DATA_HOME": home + "/data",
                    # No dconf on the private bus: ibus and the engine keep their defaults.
                    "GSETTINGS_BACKEND": "memory", "QT_IM_MODULE": "ibus"}
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.desk.start_bus(self.desk.env(**self.env))
        self.desk.start(["ibus-daemon", "--single", "--panel=disable",
                         "--emoji-extension=disable", "--cache=none"],
                        env=self.desk.env(**self.env))
        # The ibus client library finds the daemon as the program does: by the address file
        # of the display under the configuration folder.
        os.environ.update(self.desk.env(**self.env))
        # A bus made before the daemon is up would never connect: no main loop runs here.
        wait_for(IBus.get_address, 20, "ibus-daemon")
        self.ibus = IBus.Bus()
        assert self.ibus.is_connected(), "no connection to ibus-daemon"
        wait_for(lambda: self.ibus.set_global_engine(ENGINE), 20, "the engine " + ENGINE)
        # With no client focused the daemon names a stand-in context of its own.
        self.contexts.add(self.ibus.current_input_context())
        self.desk.set_layout("hu")

    def fresh(self):
        """A program just started, with exercise 2 open and Start pressed: the focus in its
        answer field."""
        self.stop()
        self.program = Program(self.desk, self.path, **self.env)
        self.desk.activate(self.desk.find(MENU))
        time.sleep(0.2)
        self.desk.key("Tab")
        self.desk.key("Return")
        self.desk.activate(wait_for(lambda: self.desk.find(CAPTIONS[2]), 15, CAPTIONS[2]))
        self.desk.key("alt+s")
        wait_for(self.engine_has_field, 10, "the answer field to take ibus's focus")

    def engine_has_field(self):
        """Whether an input context of this program has ibus's focus: each run makes its own.
        (Which engine it runs only its owner may ask; the global one is the only one set.)"""
        path = self.ibus.current_input_context()
        if not path or path in self.contexts:
            return False
        self.contexts.add(path)
        return True

    def close(self):
        self.stop()
        if self.ibus.is_connected():
            self.ibus.exit(False)  # with the engine it started
        super().close()


def field_text(desk):
    """What the focused field holds, as select-all offers it to other programs."""
    desk.key("ctrl+a")
    time.sleep(0.1)
    return desk.selection_text("PRIMARY")


def key_handed_back(session, codes, level):
    """The key with Control after a word: the program lives on."""
    session.fresh()
    desk = session.desk
    desk.press_codes(SZIA)
    ctrl = desk.keycode("Control_L")
    xtest.fake_input(desk.x, X.KeyPress, ctrl)
    desk.press_codes(codes, level)
    xtest.fake_input(desk.x, X.KeyRelease, ctrl)
    desk.x.sync()
    time.sleep(1)
    program = session.program
    assert program.running(), (f"the program ended with {program.process.returncode}:\n" +
                               program.output()[-2000:])


def letters_come_through_engine(session):
    """The engine holds a word as it is typed, drops it on Escape, and gives the next one on
    Space; without the engine the field would hold both. Start leaves one space in the
    field, as the exercise does."""
    session.fresh()
    desk = session.desk
    desk.press_codes(SZIA)
    desk.press_codes([desk.keycode("Escape")])
    desk.press_codes(JO)
    desk.press_codes([desk.keycode("space")])
    deadline = time.monotonic() + 5
    while (shown := field_text(desk)) != " jó " and time.monotonic() < deadline:
        time.sleep(0.2)
    assert shown == " jó ", f"the field holds {shown!r}"
    assert session.program.running()


def main():
    session = Session(sys.argv[1])
    return run_cases(session, [
        ("Ctrl+Return", key_handed_back, [RETURN], 0),
        ("Ctrl+ő", key_handed_back, [O_DOUBLE_ACUTE], 0),
        ("Ctrl+ű", key_handed_back, [U_DOUBLE_ACUTE], 0),
        ("Ctrl+Shift+Ő", key_handed_back, [O_DOUBLE_ACUTE], 1),
        ("letters come through the engine", letters_come_through_engine),
    ])


if __name__ == "__main__":
    sys.exit(main())
