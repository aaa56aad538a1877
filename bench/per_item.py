#!/usr/bin/python3
"""What one new item costs with a screen reader listening, in exercise 1 (its base-word answer,
then Return) and exercise 2 (the whole sentence, then Return): the AT-SPI events the program
sends, by kind; the X requests it waits on for a reply, through xtrace, with the pointer inside
the window, where Qt has seen it; and the program's CPU time. Each answer is the one the
Solution box gives. A measuring tool, not a test.
Usage: per_item.py PROGRAM [ITEMS]
"""
import os
import re
import subprocess
import sys
import threading
import time
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))
from tst_orca import keys_for  # noqa: E402
from xdesktop import CAPTIONS, MENU, Desktop, Run, stop, wait_for  # noqa: E402

SOLUTION = re.compile(r"The correct solution is: (.+)")
# Requests of the core protocol whose reply the program waits for.
ROUND_TRIPS = ("QueryPointer", "GetInputFocus", "GetGeometry", "InternAtom", "GetProperty",
               "TranslateCoordinates", "GetWindowAttributes", "QueryTree", "GetAtomName",
               "GetSelectionOwner", "GetKeyboardMapping", "GetModifierMapping")


class Listener:
    """The AT-SPI events, with their times, as a thread reads them."""

    def __init__(self, desk):
        self.process = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "a11y_listen.py")],
                                        env=desk.env(), stdout=subprocess.PIPE, text=True)
        self.process.stdout.readline()
        self.events = []
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            at, _, kind = line.strip().partition(" ")
            self.events.append((float(at), kind))

    def between(self, begin, end):
        return Counter(kind for at, kind in list(self.events) if begin <= at < end)


def cpu_seconds(pid):
    """The time all the program's threads ran, as the scheduler counts it in nanoseconds."""
    total = 0
    tasks = "/proc/%d/task" % pid
    for task in os.listdir(tasks):
        try:
            with open(os.path.join(tasks, task, "schedstat")) as stat:
                total += int(stat.read().split()[0])
        except (OSError, ValueError, IndexError):  # a thread gone while we read
            pass
    return total / 1e9


def solution(desk, key):
    desk.key(key)
    box = wait_for(lambda: next((w for w, _, dialog in desk.stacking() if dialog), None), 10,
                   "the Solution box")
    said = desk.control_name(box, SOLUTION.pattern)
    desk.key("Return")
    wait_for(lambda: not any(dialog for _, _, dialog in desk.stacking()), 10, "the box to close")
    return SOLUTION.fullmatch(said).group(1).strip()


def measure(desk, run, trace, listener, exercise, solution_key, items):
    window = wait_for(lambda: desk.find(CAPTIONS[exercise]), 30, "exercise %d" % exercise)
    time.sleep(1)
    _, (left, top, width, height) = desk.frame(window)
    for step in (0, 4):
        desk.move(left + width // 2 + step, top + height - 8)
        time.sleep(0.3)
    desk.key("alt+s")
    time.sleep(1)
    events, requests, cpu = Counter(), Counter(), 0.0
    for _ in range(items):
        answer = solution(desk, solution_key)
        if exercise == 1:
            answer = answer.removesuffix(".")
        desk.key("ctrl+a")
        for key in keys_for(answer):
            desk.key(key)
        time.sleep(0.5)
        traced = os.path.getsize(trace)
        used, begin = cpu_seconds(run.process.pid), time.monotonic()
        desk.key("Return")
        time.sleep(1.0)
        cpu += cpu_seconds(run.process.pid) - used
        events += listener.between(begin, time.monotonic())
        with open(trace, errors="replace") as log:
            log.seek(traced)
            text = log.read()
        for request in ROUND_TRIPS:
            requests[request] += len(re.findall(r"Request\(\d+\): %s\b" % request, text))
    print("exercise %d, %d items: per item %.1f AT-SPI events, %.1f ms CPU"
          % (exercise, items, sum(events.values()) / items, 1000 * cpu / items))
    for kind, n in events.most_common():
        print("  %-50s %5.1f" % (kind, n / items))
    print("  X requests waiting for a reply, per item:",
          ", ".join("%s %.1f" % (r, n / items) for r, n in requests.most_common() if n) or "none")


def main():
    program = sys.argv[1]
    items = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    desk = Desktop(accessible=True)
    run = tracer = None
    trace = os.path.join(desk.tmp, "xtrace.log")
    try:
        fake = ":%d" % (int(desk.name[1:]) + 50)
        tracer = subprocess.Popen(["xtrace", "-n", "-k", "-d", desk.name, "-D", fake, "-o", trace],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        listener = Listener(desk)
        run = Run([program], desk.env(DISPLAY=fake, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1"))
        wait_for(lambda: desk.find(MENU), 60, "the menu")
        time.sleep(1)
        desk.key("space")
        measure(desk, run, trace, listener, 1, "alt+u", items)
        desk.key("alt+2")
        measure(desk, run, trace, listener, 2, "alt+l", items)
        listener.process.terminate()
    finally:
        if run:
            run.stop()
        if tracer:
            stop(tracer)
        desk.close()


if __name__ == "__main__":
    main()
