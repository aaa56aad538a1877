"""Runs a command with an X server of its own (Xvfb), for what needs one without showing a
window on it, such as GTK's theme: withx.py PROGRAM [ARGS...]. Ends with the command's status."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesktop import Servers  # noqa: E402


def main():
    servers = Servers("virbo-withx-")
    try:
        name = servers.start_x(["Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=servers.tmp)
        env.pop("WAYLAND_DISPLAY", None)
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode
    finally:
        servers.close()


if __name__ == "__main__":
    sys.exit(main())
