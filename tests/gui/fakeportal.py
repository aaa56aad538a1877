"""The desktop portal's Settings interface for a test, on the session bus:
fakeportal.py PROGRAM [ARGS...] serves it while PROGRAM runs, and ends with its status.

The program sets what Read gives with org.virbo.FakePortal.Set(group, key, value), forgets
every value with Clear(), and takes the portal off the bus with Leave()."""

import subprocess
import sys
import threading

import dbus
import dbus.exceptions
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.portal.Desktop"


class Portal(dbus.service.Object):
    def __init__(self, bus):
        self.bus = bus
        self.name = dbus.service.BusName(NAME, bus)
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.values = {}

    @dbus.service.method("org.freedesktop.portal.Settings", in_signature="ss", out_signature="v")
    def Read(self, group, key):
        if (group, key) not in self.values:
            raise dbus.exceptions.DBusException(
                "no such setting", name="org.freedesktop.portal.Error.NotFound")
        # The portal wraps the value in one variant more than its signature says.
        value = self.values[group, key]
        return type(value)(value, variant_level=2)

    @dbus.service.method("org.virbo.FakePortal", in_signature="ssv")
    def Set(self, group, key, value):
        self.values[str(group), str(key)] = value

    @dbus.service.method("org.virbo.FakePortal")
    def Clear(self):
        self.values.clear()

    @dbus.service.method("org.virbo.FakePortal")
    def Leave(self):
        self.bus.release_name(NAME)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    loop = GLib.MainLoop()
    Portal(dbus.SessionBus())
    status = []

    def run():
        status.append(subprocess.run(sys.argv[1:], check=False).returncode)
        GLib.idle_add(loop.quit)

    threading.Thread(target=run, daemon=True).start()
    loop.run()
    return status[0]


if __name__ == "__main__":
    sys.exit(main())
