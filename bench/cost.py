#!/usr/bin/python3
"""Instructions one step of the program takes, counted by callgrind: a typed key and Return in
exercise 2, and a warm open of exercises 5 and 6 (bench_cost.cpp says what each step is).
Counts repeat within a fraction of a per cent, where wall times on a shared machine do not.
Usage: cost.py BENCH_COST
"""
import os
import re
import subprocess
import sys
import tempfile

STEPS = (("a key in exercise 2", "key", 0.5), ("Return in exercise 2", "return", None),
         ("warm open of exercise 5", "open5", 16.5), ("warm open of exercise 6", "open6", 23.2))


def instructions(bench, step):
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", "--toggle-collect=*measuredStep*",
             "--callgrind-out-file=" + os.path.join(folder, "out"), bench, step],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    found = re.search(r"Collected : (\d+)", result.stderr)
    if result.returncode != 0 or not found:
        raise RuntimeError("%s %s: no count\n%s" % (bench, step, result.stderr[-2000:]))
    return int(found.group(1)) / 1e6


def main():
    met = True
    print("%-26s %14s  %s" % ("step", "instructions", "target"))
    for name, step, limit in STEPS:
        count = instructions(sys.argv[1], step)
        verdict = ""
        if limit is not None:
            verdict = "<= %.1f M: %s" % (limit, "met" if count <= limit else "NOT met")
            met = met and count <= limit
        print("%-26s %12.2f M  %s" % (name, count, verdict))
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
