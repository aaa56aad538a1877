#!/usr/bin/python3
"""Instructions from the start to the menu's first paint, Virbo against the bare Qt window,
counted by callgrind on an Xvfb of its own. The count ends as the first backing store is
flushed to the screen: the menu's (the X server fills the background, which flushes nothing)
or the bare window's. Counts repeat within a fraction of a per cent, where wall times do not.
Usage: startup_cost.py VIRBO BASELINE
"""
import os
import subprocess
import sys
import tempfile
import time

from startup import start_xvfb


def totals(path):
    """The count in a finished dump of callgrind's, or None while there is none."""
    try:
        with open(path) as dump:
            for line in dump:
                if line.startswith("totals:"):
                    return int(line.split()[1]) / 1e6
    except OSError:
        pass
    return None


def instructions(display, command, timeout=120.0):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "out")
        env = dict(os.environ, DISPLAY=display)
        env.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--dump-after=QBackingStore::flush*",
             "--callgrind-out-file=" + out, command],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.perf_counter() + timeout
            while (count := totals(out + ".1")) is None:
                if process.poll() is not None or time.perf_counter() > deadline:
                    raise RuntimeError("%s: no first paint counted" % command)
                time.sleep(0.05)
            return count
        finally:
            process.kill()
            process.wait()


def main():
    server, display = start_xvfb("1280x1024")
    try:
        virbo = instructions(display, sys.argv[1])
        baseline = instructions(display, sys.argv[2])
    finally:
        server.kill()
        server.wait()
    print("%-26s %12.2f M" % ("start to the menu painted", virbo))
    print("%-26s %12.2f M" % ("the bare window painted", baseline))
    print("%-26s %+12.2f M" % ("Virbo over the bare window", virbo - baseline))
    return 0


if __name__ == "__main__":
    sys.exit(main())
