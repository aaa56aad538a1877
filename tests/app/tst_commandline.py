"""The program's command line where no window system can be reached: over ssh, in a build log.

    tst_commandline.py PROGRAM VERSION

Run it with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset (CTest does, with env -u):
--version and --help print and end with status 0, a refused option says so in one line on
standard error and ends with 1, and none of them asks for a display. A plain start with no
display to open says so in one line and ends with 2, as ./build.sh run does, not with Qt's
abort.
"""

import os
import re
import subprocess
import sys

UNSET = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def main():
    program, version = sys.argv[1], sys.argv[2]
    present = [name for name in UNSET if name in os.environ]
    if present:
        print("FAIL the environment still has", ", ".join(present))
        return 1
    usage = re.escape(f"Usage: {program} [options]\n")
    version_line = re.escape(f"virbo {version}\n") + r"\Z"
    no_display = "virbo: no display could be opened; start it in a desktop session\n"
    # arguments, status, standard output (a pattern from its start), standard error (exact,
    # or None where Qt's GUI may warn about the session, as --help-all's does), and the
    # environment the program gets besides the test's
    table = [
        (["--version"], 0, version_line, ""),
        (["-v"], 0, version_line, ""),
        (["--help"], 0, usage + r"(.*\n)*  -v, --version ", ""),
        (["-h"], 0, usage + r"(.*\n)*  -v, --version ", ""),
        # Qt's own options are the QApplication's, not refused before it.
        (["-platform", "xcb", "--reverse", "-style=fusion", "-v"], 0, version_line, ""),
        (["--help-all"], 0, usage + r"(.*\n)*  --platform <platformName", None),
        (["--no-such-option"], 1, r"\Z", "virbo: Unknown option 'no-such-option'.\n"),
        (["-style", "fusion", "--bogus"], 1, r"\Z", "virbo: Unknown option 'bogus'.\n"),
        ([], 2, r"\Z", no_display),
        # A display named but with no server behind it; a Wayland session with no compositor.
        ([], 2, r"\Z", no_display, {"DISPLAY": ":97531"}),
        (["-platform", "wayland"], 2, r"\Z", no_display, {"XDG_RUNTIME_DIR": "/nonexistent"}),
    ]
    passed = failed = 0
    for arguments, status, stdout, stderr, *env in table:
        extra = env[0] if env else {}
        name = " ".join(arguments + [f"{k}={v}" for k, v in extra.items()]) or "no arguments"
        try:
            run = subprocess.run([program, *arguments], capture_output=True, text=True,
                                 timeout=20, stdin=subprocess.DEVNULL,
                                 env=dict(os.environ, **extra))
            problems = []
            if run.returncode != status:
                problems.append(f"status {run.returncode}, not {status}")
            if not re.match(stdout, run.stdout):
                problems.append(f"standard output {run.stdout!r}")
            if stderr is not None and run.stderr != stderr:
                problems.append(f"standard error {run.stderr!r}")
        except subprocess.TimeoutExpired:
            problems = ["no answer in 20 s"]
        if problems:
            failed += 1
            print("FAIL", name, "-", "; ".join(problems), flush=True)
        else:
            passed += 1
            print("PASS", name, flush=True)
    print(f"{passed} passed, {failed} failed", flush=True)
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
