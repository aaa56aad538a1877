"""A control of a running program found the way a screen reader finds it, over AT-SPI: its
place on the screen and its whole accessible name, printed as JSON (null when not found).

    accessible.py PID TITLE NAME [ROLE]

The shown control in the program's window of that title whose name matches NAME (a regular
expression, as a whole), and of the role if given, as AT-SPI names it ("text", "push
button"). Desktop.control() runs it as a process of its own on the desktop's session bus:
libatspi now and then crashes when a program goes away while it reads, which must not end
the test that asked.
"""

import json
import re
import sys

import pyatspi


def find(pid, title, name, role):
    def wanted(node):
        return (re.fullmatch(name, node.name or "") and
                (role is None or node.getRoleName() == role) and
                node.getState().contains(pyatspi.STATE_SHOWING))

    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for frame in app:
            if frame is None or frame.name != title:
                continue
            node = pyatspi.findDescendant(frame, wanted)
            if node:
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return {"place": [box.x, box.y, box.width, box.height], "name": node.name}
    return None


def main():
    pid, title, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    role = sys.argv[4] if len(sys.argv) > 4 else None
    try:
        found = find(pid, title, name, role)
    except Exception:  # the program, a window or a control gone while we looked
        found = None
    print(json.dumps(found))


if __name__ == "__main__":
    main()
