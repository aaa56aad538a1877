#!/usr/bin/python3
"""Start-up, memory and window-opening figures of Virbo against a bare Qt window.

Starts its own Xvfb, runs the two programs in alternation (A B A B ...) after a warm-up,
and prints one table of medians with the median of the per-pair ratios.
Usage: startup.py VIRBO BASELINE [PAIRS]
"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage, xtest

MENU_TITLE = "Virbo! 14. lecke"


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


class Screen:
    """Watches the top-level windows of the display: creation, mapping, first damage."""

    def __init__(self, name):
        self.d = display.Display(name)
        # Input-only windows cannot be watched for damage; their errors mean nothing here.
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.damage_query_version()
        self.d.sync()

    def title(self, window):
        try:
            name = window.get_full_property(self.d.get_atom("_NET_WM_NAME"), 0)
            if name:
                return name.value.decode("utf-8", "replace")
            return window.get_wm_name() or ""
        except Exception:
            return ""

    def wait(self, wanted, timeout=10.0):
        """Waits for a top-level window whose title contains `wanted` (None: any) to be
        mapped and painted; returns the two times (perf_counter seconds) and the window."""
        deadline = time.perf_counter() + timeout
        mapped = None
        target = None
        watched = {}
        while time.perf_counter() < deadline:
            while self.d.pending_events():
                event = self.d.next_event()
                now = time.perf_counter()
                if event.type == X.CreateNotify:
                    # Damage is set up at creation, so the first paint cannot be missed.
                    watched[event.window.id] = event.window.damage_create(
                        damage.DamageReportNonEmpty)
                elif event.type == X.MapNotify and mapped is None:
                    if wanted is None or wanted in self.title(event.window):
                        mapped, target = now, event.window.id
                elif event.type == self.d.extension_event.DamageNotify:
                    if target is not None and event.drawable.id == target:
                        return mapped, now, target
            time.sleep(0.0005)
        raise RuntimeError("no window %r within %.0f s" % (wanted, timeout))

    def click(self, window_id, x, y):
        """A left click at x, y pixels of the window's client area."""
        window = self.d.create_resource_object("window", window_id)
        origin = window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.d, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


def memory(pid):
    figures = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                figures[key] = int(value.split()[0]) / 1024.0
    return figures


def run_once(screen, env, command, title, steps=()):
    """One start: start-up times, memory 1.5 s after the map, then the timed steps."""
    begin = time.perf_counter()
    process = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped, painted, window = screen.wait(title)
        figures = {"map": (mapped - begin) * 1000, "paint": (painted - begin) * 1000}
        time.sleep(1.5)
        figures.update(memory(process.pid))
        for name, (x, y), wanted in steps:
            time.sleep(0.3)
            pressed = time.perf_counter()
            screen.click(window, x, tw(y) + MENU_BAR)
            shown, _, window = screen.wait(wanted)
            figures[name] = (shown - pressed) * 1000
        return figures
    finally:
        process.kill()
        process.wait()


# Places of the buttons clicked, in the windows' twips (15 twips to the pixel) below the
# menu bar, whose height is near enough for a click in a button 33 pixels high.
MENU_BAR = 23
TITLES = {1: ": 1.", 2: ": 2", 3: ": 3", 4: ": 4", 5: ": 5.", 6: ": 6."}
EXIT_X = {2: 3480, 3: 3480, 4: 3480, 5: 3240, 6: 3240}


def tw(twips):
    return (twips + 7) // 15


def menu_button(exercise):
    return tw(240 + 600), 1200 + 720 * (exercise - 1) + 315


def go_to_button(exercise):
    return tw(6360 + 480 * (exercise - 1) + 240), 240


# From the menu to each window and back, then the go-to buttons between windows.
def menu_steps():
    steps = []
    for exercise in (2, 3, 4, 5, 6):
        steps.append(("menu to %d" % exercise, menu_button(exercise), TITLES[exercise]))
        steps.append(("exit %d to menu" % exercise, (tw(EXIT_X[exercise] + 540), 240),
                      MENU_TITLE))
    steps.append(("menu to 1", menu_button(1), TITLES[1]))
    for target in (2, 5, 6, 1, 4, 6, 5, 1):
        steps.append(("go to %d" % target, go_to_button(target), TITLES[target]))
    return steps


def main():
    virbo, baseline = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    server, name = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=name)
        env.pop("QT_QPA_PLATFORM", None)
        screen = Screen(name)
        steps = menu_steps()
        run_once(screen, env, virbo, MENU_TITLE, steps)  # warm-up
        run_once(screen, env, baseline, "baseline")
        a_runs, b_runs = [], []
        for _ in range(pairs):
            a_runs.append(run_once(screen, env, virbo, MENU_TITLE, steps))
            b_runs.append(run_once(screen, env, baseline, "baseline"))
    finally:
        server.kill()
    report(a_runs, b_runs, [s[0] for s in steps])


def report(a_runs, b_runs, step_names):
    def med(runs, key):
        return statistics.median(run[key] for run in runs)

    def ratio(key):
        return statistics.median(a[key] / b[key] for a, b in zip(a_runs, b_runs))

    print("%-24s %10s %10s %8s  %s" % ("figure", "Virbo", "baseline", "ratio", "target"))
    for key, unit, limit in (("map", "ms", 1.2), ("paint", "ms", None),
                             ("VmRSS", "MB", 1.2), ("VmHWM", "MB", None)):
        r = ratio(key)
        verdict = "" if limit is None else ("<= %.1f x: %s" % (limit, "met" if r <= limit
                                                                 else "NOT met"))
        print("%-24s %8.1f%s %8.1f%s %7.2fx  %s" % (key, med(a_runs, key), unit,
                                                   med(b_runs, key), unit, r, verdict))
    seen = set()
    for name in step_names:
        if name in seen:
            continue
        seen.add(name)
        value = statistics.median(run[name] for run in a_runs)
        print("%-24s %8.1fms %10s %8s  <= 10 ms: %s" % (name, value, "", "",
                                                       "met" if value <= 10 else "NOT met"))


if __name__ == "__main__":
    main()
