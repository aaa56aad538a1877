#!/usr/bin/python3
"""What one new item costs with a screen reader listening, in exercise 1 (its base-word
answer, then Return), exercise 2 (the whole sentence, then Return) and exercise 5 (a gap filled
in, then Return): the AT-SPI events the program sends, by kind; the X requests it waits on for
a reply, through xtrace, with the pointer inside the window, where Qt has seen it; the
program's CPU time; and the time from the key to the last event the listener hears (a screen
reader's wait for the new item). Each answer in exercises 1 and 2 is the one the Solution box
gives. A measuring tool, not a test.
Usage: per_item.py PROGRAM [ITEMS]
"""
import os
import re
import statistics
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
# The first gaps of exercise 5 as the list's first subject wants them; a right one moves on.
EX5_ANSWERS = ("ják", "isznak", "nek", "mennek", "ja")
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

    def last_between(self, begin, end):
        return max((at for at, _ in list(self.events) if begin <= at < end), default=begin)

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


def measure(desk, run, trace, listener, exercise, answer_of, items):
    window = wait_for(lambda: desk.find(CAPTIONS[exercise]), 30, "exercise %d" % exercise)
    time.sleep(1)
    _, (left, top, width, height) = desk.frame(window)
    for step in (0, 4):
        desk.move(left + width // 2 + step, top + height - 8)
        time.sleep(0.3)
    desk.key("alt+s")
    time.sleep(1)
    events, requests, cpu, heard = Counter(), Counter(), 0.0, []
    for item in range(items):
        answer = answer_of(item)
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
        heard.append(listener.last_between(begin, time.monotonic()) - begin)
        with open(trace, errors="replace") as log:
            log.seek(traced)
            text = log.read()
        for request in ROUND_TRIPS:
            requests[request] += len(re.findall(r"Request\(\d+\): %s\b" % request, text))
    print("exercise %d, %d steps: per step %.1f AT-SPI events, %.1f ms CPU; Return to the "
          "last event heard: median %.0f ms" % (exercise, items, sum(events.values()) / items,
                                               1000 * cpu / items, 1000 * statistics.median(heard)))
    for kind, n in events.most_common():
        print("  %-50s %5.1f" % (kind, n / items))
    print("  X requests waiting for a reply, per step:",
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
        # The base word alone: its full stop would be a wrong answer.
        measure(desk, run, trace, listener, 1,
                lambda _: solution(desk, "alt+u").removesuffix("."), items)
        desk.key("alt+2")
        measure(desk, run, trace, listener, 2, lambda _: solution(desk, "alt+l"), items)
        desk.key("alt+5")
        measure(desk, run, trace, listener, 5, lambda gap: EX5_ANSWERS[gap],
                min(items, len(EX5_ANSWERS)))
        listener.process.terminate()
    finally:
        if run:
            run.stop()
        if tracer:
            stop(tracer)
        desk.close()


if __name__ == "__main__":
    main()
