#!/usr/bin/python3
"""Prints every AT-SPI event a screen reader would hear, one line each: the time
(time.monotonic) and its kind. Prints "listening" first. Run on the bus the program serves."""
import time

import pyatspi


def heard(event):
    print("%.6f %s" % (time.monotonic(), event.type), flush=True)


for kind in ("object:", "window:", "focus:"):
    pyatspi.Registry.registerEventListener(heard, kind)
print("listening", flush=True)
pyatspi.Registry.start()
