#!/usr/bin/python3
"""Start-up, memory and window-opening figures of Virbo against a bare Qt window.

Starts its own Xvfb, runs the two programs in alternation (A B A B ...) after a warm-up,
and prints one table of medians with the median of the per-pair ratios: once bare at
1280 x 1024, once under openbox at 1920 x 1080, where the maximised background counts.
"map" and "paint" are the menu's own, from the start; "background paint" is when both
windows have been painted (the baseline has one). Window steps are timed from the click to
the window's first paint; "longest frame" is the longest stretch the GUI thread ran without
a break, from its run time in /proc. "loader" is
the dynamic loader's own start-up count of cycles (LD_DEBUG=statistics, in a start of its
own), "libraries" the shared objects mapped once the window is up.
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


def start_xvfb(size):
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp"],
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

    def wait(self, wanted, timeout=10.0, thread=None, also=None):
        """Waits for a top-level window whose title contains `wanted` to be mapped and
        painted, and for one titled `also` (if given) to be painted; returns its map and
        first paint times, the other's paint time (perf_counter seconds) and the window."""
        deadline = time.perf_counter() + timeout
        mapped = painted = None
        also_painted = None if also else 0.0
        target = None
        titles = {}
        while time.perf_counter() < deadline:
            if thread:
                thread.sample()
            while self.d.pending_events():
                event = self.d.next_event()
                now = time.perf_counter()
                if event.type == X.CreateNotify and event.parent == self.root:
                    # Damage is set up at creation, so the first paint cannot be missed;
                    # its own map events still come once a window manager reparents it.
                    event.window.damage_create(damage.DamageReportNonEmpty)
                    event.window.change_attributes(event_mask=X.StructureNotifyMask)
                elif event.type == X.MapNotify and event.window.id not in titles:
                    titles[event.window.id] = self.title(event.window)
                    if mapped is None and wanted in titles[event.window.id]:
                        mapped, target = now, event.window.id
                elif event.type == self.d.extension_event.DamageNotify:
                    window = event.drawable.id
                    if window == target and painted is None:
                        painted = now
                    elif also_painted is None and also in titles.get(window, ""):
                        also_painted = now
            if painted is not None and also_painted is not None:
                return mapped, painted, also_painted, target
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
    with open("/proc/%d/maps" % pid) as maps:
        paths = {line.split()[-1] for line in maps if ".so" in line}
    figures["libraries"] = len(paths)
    return figures


def loader_cycles(env, command):
    """Millions of cycles the dynamic loader took to load and relocate the program's
    libraries, as it counts them itself; the program is ended once it has said so."""
    process = subprocess.Popen([command], env=dict(env, LD_DEBUG="statistics"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        for line in process.stderr:
            if b"total startup time in dynamic loader" in line:
                return int(line.split(b":")[-1].split()[0]) / 1e6
        raise RuntimeError("%s: no loader statistics" % command)
    finally:
        process.kill()
        process.wait()


class Thread:
    """The longest unbroken run of a process's main thread, from its run time in /proc."""

    def __init__(self, pid):
        self.path = "/proc/%d/task/%d/schedstat" % (pid, pid)
        self.reset()

    def reset(self):
        self.last = None
        self.start = None
        self.longest = 0.0

    def sample(self):
        try:
            with open(self.path) as stat:
                ran = int(stat.read().split()[0]) / 1e9
        except OSError:
            return
        now = time.perf_counter()
        if self.last is not None:
            wall, busy = now - self.last[0], ran - self.last[1]
            if wall > 0 and busy >= 0.8 * wall:
                self.start = self.start or self.last[0]
                self.longest = max(self.longest, now - self.start)
            else:
                self.start = None
        self.last = (now, ran)

    def settle(self, seconds):
        end = time.perf_counter() + seconds
        while time.perf_counter() < end:
            self.sample()
            time.sleep(0.0005)


def run_once(screen, env, command, title, steps=(), also=None):
    """One start: start-up times, memory 1.5 s after the map, then the timed steps, each
    from the click to the first paint, with the longest frame of work in it."""
    begin = time.perf_counter()
    process = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        thread = Thread(process.pid)
        mapped, painted, behind, window = screen.wait(title, thread=thread, also=also)
        thread.settle(0.1)
        figures = {"map": (mapped - begin) * 1000, "paint": (painted - begin) * 1000,
                   "frame": thread.longest * 1000,
                   "background paint": (max(behind, painted) - begin) * 1000}
        time.sleep(1.4)
        figures.update(memory(process.pid))
        for name, (x, y), wanted in steps:
            time.sleep(0.3)
            thread.reset()
            pressed = time.perf_counter()
            screen.click(window, x, tw(y) + MENU_BAR)
            _, shown, _, window = screen.wait(wanted, thread=thread)
            thread.settle(0.05)
            figures[name] = (shown - pressed) * 1000
            figures[name + " frame"] = thread.longest * 1000
        return figures
    finally:
        process.kill()
        process.wait()


# Places of the buttons clicked, in the windows' twips (15 twips to the pixel) below the
# menu bar, whose height is near enough for a click in a button 33 pixels high.
MENU_BAR = 23
TITLES = {1: ": 1.", 2: ": 2", 3: ": 3", 4: ": 4", 5: ": 5.", 6: ": 6."}
BACKGROUND_TITLE = "V I R B O"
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
        steps.append(("menu to %d, cold" % exercise, menu_button(exercise), TITLES[exercise]))
        steps.append(("exit %d to menu" % exercise, (tw(EXIT_X[exercise] + 540), 240),
                      MENU_TITLE))
    steps.append(("menu to 1, cold", menu_button(1), TITLES[1]))
    for target in (2, 5, 6, 1, 4, 6, 5, 1):
        steps.append(("go to %d, warm" % target, go_to_button(target), TITLES[target]))
    return steps


def measure(virbo, baseline, pairs, size, manager):
    server, name = start_xvfb(size)
    wm = None
    try:
        env = dict(os.environ, DISPLAY=name)
        env.pop("QT_QPA_PLATFORM", None)
        if manager:
            wm = subprocess.Popen([manager], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        screen = Screen(name)
        steps = menu_steps()
        run_once(screen, env, virbo, MENU_TITLE, steps, BACKGROUND_TITLE)  # warm-up
        run_once(screen, env, baseline, "baseline")
        a_runs, b_runs = [], []
        for _ in range(pairs):
            a_runs.append(run_once(screen, env, virbo, MENU_TITLE, steps, BACKGROUND_TITLE))
            b_runs.append(run_once(screen, env, baseline, "baseline"))
            a_runs[-1]["loader"] = loader_cycles(env, virbo)
            b_runs[-1]["loader"] = loader_cycles(env, baseline)
    finally:
        if wm:
            wm.kill()
            wm.wait()
        server.kill()
        server.wait()
    return a_runs, b_runs, [s[0] for s in steps]


def main():
    virbo, baseline = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    for size, manager in (("1280x1024", None), ("1920x1080", "openbox")):
        print("== %s, %s, %d pairs" % (size, manager or "no window manager", pairs))
        report(*measure(virbo, baseline, pairs, size, manager))
        print()


def report(a_runs, b_runs, step_names):
    def med(runs, key):
        return statistics.median(run[key] for run in runs)

    def ratio(key):
        return statistics.median(a[key] / b[key] for a, b in zip(a_runs, b_runs))

    print("%-24s %10s %10s %8s  %s" % ("figure", "Virbo", "baseline", "ratio", "target"))
    for key, unit, limit in (("map", "ms", 1.05), ("paint", "ms", 1.10),
                             ("background paint", "ms", None), ("frame", "ms", None),
                             ("VmRSS", "MB", 1.10), ("VmHWM", "MB", None),
                             ("loader", "Mc", None), ("libraries", "", None)):
        r = ratio(key)
        verdict = "" if limit is None else ("<= %.2f x: %s" % (limit, "met" if r <= limit
                                                                 else "NOT met"))
        print("%-24s %8.2f%-2s %8.2f%-2s %7.2fx  %s" % (key, med(a_runs, key), unit,
                                                   med(b_runs, key), unit, r, verdict))
    seen = set()
    for name in step_names:
        if name in seen:
            continue
        seen.add(name)
        value = statistics.median(run[name] for run in a_runs)
        frame = max(run[name + " frame"] for run in a_runs)
        limit = 8 if name.endswith("cold") else 6
        print("%-24s %8.1fms %10s %8s  <= %d ms: %-7s  longest frame %5.1f ms" % (
            name, value, "", "", limit, "met" if value <= limit else "NOT met", frame))


if __name__ == "__main__":
    main()
