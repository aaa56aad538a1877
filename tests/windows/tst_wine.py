"""The Windows build under wine, on a real X desktop with a window manager.

    tst_wine.py smoke WINE_RUN FOLDER
    tst_wine.py install WINE_RUN SETUP

smoke: the runnable folder's program on the windows platform: the menu, exercise 1 (a word,
its answer in the Solution box, a wrong ending refused with a message box, the right one
logged), Exit, and the message boxes of --version and --help (wine's own boxes, whose text
cannot be copied). install: the installer run silently for the current user, the installed program
started from its Start-menu entry, its menu answering Return as it comes up; another install
for all users, then each uninstalled, leaving the other and at last nothing of either in the
prefix or the registry. Each run has a wine prefix
of its own in a temporary folder, removed afterwards. What the program shows is read back
from the window manager's lists and, for texts, through the clipboard, as a user would copy
them; any line the program prints fails, except the two DPI warnings of wine's making.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from Xlib import X  # noqa: E402
from Xlib.ext import xtest  # noqa: E402
from xdesktop import (BACKGROUND, CAPTIONS, MENU, Cases, Desktop, Run, settle,  # noqa: E402
                      wait_for)

# Qt asks wine for DPI settings that wine does not implement; nothing the program does.
WINE_DPI = (r"^(qt\.qpa\.windows: )?(SetProcessDpiAwarenessContext|"
            r"EnableNonClientDpiScaling)\(.*(failed|error)")
SOLUTION = re.compile(r"The correct solution is: (.+)")


class Wine:
    """A desktop and a wine prefix of their own; the programs started in them."""

    def __init__(self, wine_run):
        self.wine_run = wine_run
        self.desk = Desktop()
        self.home = tempfile.mkdtemp(prefix="virbo-wine-")
        self.prefix = os.path.join(self.home, "prefix")
        # The prefix is made before any program runs: what wine prints then is not theirs.
        self.run(["wineboot", "--init"])

    def env(self):
        return self.desk.env(VIRBO_WINEPREFIX=self.prefix, WINEPREFIX=self.prefix)

    def run(self, command, timeout=180):
        """A command to its end, and wine's with it; its output."""
        done = subprocess.run([self.wine_run] + command, env=self.env(), capture_output=True,
                              text=True, timeout=timeout)
        self.settle()
        return done

    def settle(self):
        subprocess.run(["wineserver", "-w"], env=self.env(), timeout=180)

    def start(self, command):
        """A program under wine, its output kept."""
        return Run([self.wine_run] + command, self.env(), ignored=WINE_DPI)

    def stop_all(self):
        """Every program in the prefix ended, also those that a program left running."""
        subprocess.run(["wineserver", "-k"], env=self.env())

    def close(self):
        self.stop_all()
        self.desk.close()
        shutil.rmtree(self.home, ignore_errors=True)

    # Input, as the user gives it: wine reads a key only when it was down for a while.

    def key(self, combo):
        names = [{"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}.get(n, n)
                 for n in combo.split("+")]
        codes = [self.desk.keycode(n) for n in names]
        for code in codes:
            xtest.fake_input(self.desk.x, X.KeyPress, code)
            self.desk.x.sync()
            time.sleep(0.02)
        for code in reversed(codes):
            xtest.fake_input(self.desk.x, X.KeyRelease, code)
            self.desk.x.sync()
            time.sleep(0.02)
        time.sleep(0.05)

    def type(self, text):
        for letter in text:
            self.key(letter)

    def copied(self, *keys):
        """The keys, then what they put on the clipboard."""
        marker = f"nothing copied {time.monotonic()}"
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "-l", "1"], input=marker,
                       text=True, env=self.env(), check=True)
        for combo in keys:
            self.key(combo)

        def read():
            out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t",
                                  "UTF8_STRING"], capture_output=True, env=self.env(),
                                 timeout=10).stdout.decode("utf-8", "replace")
            return out if out != marker else None
        return wait_for(read, 10, "text on the clipboard after " + " ".join(keys))

    def find(self, title):
        """A window of the program by its title. Windows gives an owned window (an exercise's,
        owned by the background) the dialog type, as it does a message box; a box is owned
        by another window than the background."""
        background = self.desk.find(BACKGROUND)
        for window, name, dialog in self.desk.stacking():
            if name != title:
                continue
            owner = self.desk.prop(window, "WM_TRANSIENT_FOR")
            if not dialog or (background and owner and owner[0] == background.id):
                return window
        return None

    def activate(self, title):
        window = wait_for(lambda: self.find(title), 60, repr(title))
        self.desk.activate(window)
        time.sleep(0.2)
        return window

    def box(self, owner):
        """The message box over the window, once it is shown."""
        def find():
            for window, _, dialog in self.desk.stacking():
                transient = self.desk.prop(window, "WM_TRANSIENT_FOR")
                if dialog and transient and transient[0] == owner.id:
                    return window
            return None
        return wait_for(find, 20, "a message box")

    def box_text(self, owner):
        """The text of the message box over the window, copied as a user would; OK closes
        it."""
        box = self.box(owner)
        text = self.copied("ctrl+c")
        self.key("Return")
        wait_for(lambda: self.find(self.desk.title(owner)) and not any(
            w.id == box.id for w, _, _ in self.desk.stacking()), 10, "the box to close")
        return text


def menu_shows(wine, program):
    wait_for(lambda: wine.find(MENU) and wine.find(BACKGROUND), 120,
             "the menu and the background")
    titles = settle(wine.desk, 0.5)
    assert sorted(titles) == sorted([MENU, BACKGROUND]), titles
    program.assert_quiet()


def background_behind(wine, program, title=MENU):
    """A click on the bare background leaves it below the window: the menu, which is in the
    topmost band, or an exercise, which the background owns."""
    wine.activate(title)
    wine.desk.click(3, wine.desk.x.screen().height_in_pixels - 3)
    time.sleep(0.5)
    titles = settle(wine.desk)
    assert titles[0] == BACKGROUND, f"stacking from the bottom: {titles}"
    program.assert_quiet()


def open_exercise_one(wine):
    """Enter on the menu's first picture button, once the menu takes keys."""
    for attempt in range(5):
        wine.activate(MENU)
        time.sleep(0.5 * attempt)
        wine.key("Return")
        try:
            wait_for(lambda: wine.find(CAPTIONS[1]), 10, CAPTIONS[1])
        except AssertionError:
            continue
        return wine.activate(CAPTIONS[1])
    raise AssertionError("Enter in the menu opened no exercise 1")


def exercise_one(wine, program):
    open_exercise_one(wine)
    background_behind(wine, program, CAPTIONS[1])
    window = wine.activate(CAPTIONS[1])
    # Some words change their last letter before the ending, which needs a key this keyboard
    # lacks: such a word is only answered wrongly, and another is drawn.
    for _ in range(8):
        wine.key("alt+s")
        word = wine.copied("shift+Tab", "ctrl+a", "ctrl+c")
        wine.key("alt+u")
        told = SOLUTION.search(wine.box_text(window))
        assert word and told, f"Start gave {word!r}, Solution said {told!r}"
        answer = told.group(1).strip()
        # The Solution box leaves the focus in the base word field.
        wine.key("Tab")
        wine.type("xyz")
        wine.key("Return")
        text = wine.box_text(window)
        assert "It is wrong. Try again." in text, text
        if answer.startswith(word):
            wine.type(answer[len(word):])
            wine.key("Return")
            logged = wine.copied("shift+Tab", "shift+Tab", "ctrl+a", "ctrl+c")
            assert logged == answer + "; ", f"logged {logged!r} for {word!r}"
            program.assert_quiet()
            return
        # Away to exercise 2 and back: a new run of exercise 1.
        wine.key("alt+2")
        wine.activate(CAPTIONS[2])
        wine.key("alt+1")
        window = wine.activate(CAPTIONS[1])
    raise AssertionError("no word that takes its ending unchanged was drawn")


def exit_ends(wine, program):
    wine.activate(CAPTIONS[1])
    wine.key("alt+e")
    status = program.process.wait(30)
    assert status == 0, f"exit status {status}"
    program.assert_quiet()


def option_box(wine, folder, option):
    """A windowed program has no console: the option's text comes in a message box, named
    after the program, and OK ends it. Its height, as the text is longer or shorter."""
    program = wine.start(["--alone", os.path.join(folder, "virbo.exe"), option])
    try:
        box = wait_for(lambda: wine.find("virbo"), 60, "the message box")
        height = box.get_geometry().height
        assert sorted(settle(wine.desk, 0.5)) == ["virbo"], "other windows than the box"
        for attempt in range(5):
            wine.desk.activate(box)
            time.sleep(0.5 * attempt)
            wine.key("Return")
            try:
                status = program.process.wait(5)
                break
            except subprocess.TimeoutExpired:
                continue
        else:
            raise AssertionError("OK did not end the program")
        assert status == 0, f"exit status {status}"
        program.assert_quiet()
        return height
    finally:
        program.stop()


def options(wine, folder):
    version = option_box(wine, folder, "--version")
    help_height = option_box(wine, folder, "--help")
    # The help is the usage, the description and the options, the version one line.
    assert help_height > version + 40, f"--help {help_height} px, --version {version} px"


def user_folder(prefix):
    """The prefix's own user's profile (wine names it after the Unix user)."""
    users = os.path.join(prefix, "drive_c", "users")
    names = [name for name in os.listdir(users) if name != "Public"]
    assert len(names) == 1, f"users in the prefix: {names}"
    return os.path.join(users, names[0])


def menu_active(wine, program):
    """The menu is the active window once it and the background are up, nothing activated
    by the test."""
    menu = wait_for(lambda: wine.find(MENU), 120, repr(MENU))
    wait_for(lambda: wine.find(BACKGROUND), 60, repr(BACKGROUND))
    settle(wine.desk, 0.5)
    active = wine.desk.active()
    names = {window.id: name for window, name, _ in wine.desk.stacking()}
    assert active == menu.id, f"the active window is {names.get(active, hex(active))!r}"
    program.assert_quiet()


def menu_takes_return(wine, program):
    """Return in the menu as it comes up opens exercise 1: the focus is on its first button."""
    menu_active(wine, program)
    wine.key("Return")
    wait_for(lambda: wine.find(CAPTIONS[1]), 20, CAPTIONS[1] + " after Return in the menu")
    program.assert_quiet()


def smoke(wine_run, folder):
    cases = Cases()
    wine = Wine(wine_run)
    before = snapshot(wine.prefix)
    program = wine.start(["--alone", os.path.join(folder, "virbo.exe")])
    try:
        cases.run("menu shows with its title", menu_shows, wine, program)
        cases.run("the menu is the active window", menu_active, wine, program)
        cases.run("the background stays behind", background_behind, wine, program)
        cases.run("exercise 1: a word, its solution, a wrong and a right ending", exercise_one,
                  wine, program)
        cases.run("Exit ends with status 0", exit_ends, wine, program)
    finally:
        program.stop()
    try:
        cases.run("--version and --help in message boxes", options, wine, folder)
        cases.run("no files or registry keys kept", kept_nothing, wine, before)
    finally:
        wine.close()
    return cases.finish()


def snapshot(prefix):
    """The files of drive C and the registry's lines that name the program."""
    drive = os.path.join(prefix, "drive_c")
    files = set()
    for root, _, names in os.walk(drive):
        files.update(os.path.relpath(os.path.join(root, name), drive) for name in names)
    lines = set()
    for hive in ("system.reg", "user.reg", "userdef.reg"):
        with open(os.path.join(prefix, hive), encoding="utf-8", errors="replace") as source:
            lines.update(f"{hive}: {line.strip()}" for line in source
                         if re.search("virbo", line, re.IGNORECASE))
    return files, lines


def kept_nothing(wine, before):
    wine.settle()
    files, lines = snapshot(wine.prefix)
    assert files == before[0], "new in the prefix: " + ", ".join(sorted(files - before[0])[:20])
    assert lines == before[1], "new in the registry: " + ", ".join(sorted(lines - before[1]))


def install(wine_run, setup):
    """A silent install for the current user (the user's own programs folder, Start menu and
    part of the registry), one for all users beside it (what an administrator's run makes,
    as wine runs every program), and each uninstaller taking out its own install only."""
    cases = Cases()
    wine = Wine(wine_run)
    before = snapshot(wine.prefix)
    user = user_folder(wine.prefix)
    drive = os.path.join(wine.prefix, "drive_c")
    start_menu = os.path.join("Microsoft", "Windows", "Start Menu", "Programs", "Virbo.lnk")
    # The folder, the shortcut and the registry hive of each kind of install.
    own = (os.path.join(user, "AppData", "Local", "Programs", "Virbo"),
           os.path.join(user, "AppData", "Roaming", start_menu), "user.reg")
    everyone = (os.path.join(drive, "Program Files", "Virbo"),
                os.path.join(drive, "ProgramData", start_menu), "system.reg")

    def entries():
        added = snapshot(wine.prefix)[1] - before[1]
        return sorted(line.split(":")[0] for line in added if "DisplayName" in line)

    def installed(kind):
        folder, shortcut, _ = kind
        for path in (os.path.join(folder, "virbo.exe"),
                     os.path.join(folder, "platforms", "qwindows.dll"),
                     os.path.join(folder, "fonts", "LiberationSans-Regular.ttf"),
                     os.path.join(folder, "LICENSE.txt"), shortcut):
            assert os.path.isfile(path), f"no {path}"

    def run_setup(*options):
        done = wine.run([setup, "/S", *options])
        assert done.returncode == 0, f"installer exit status {done.returncode}"

    try:
        def installs_for_the_user():
            run_setup("/CurrentUser")
            installed(own)
            assert not os.path.exists(everyone[0]), "installed for all users"
            assert entries() == ["user.reg"], f"entries in the list of apps: {entries()}"

        def starts():
            # From the Start menu's shortcut, as the learner starts it; /wait hands on its
            # exit status.
            program = wine.start(["--alone", "start", "/wait", "/unix", own[1]])
            try:
                menu_shows(wine, program)
                menu_takes_return(wine, program)
                wine.key("alt+e")
                status = program.process.wait(30)
                assert status == 0, f"exit status {status}"
                program.assert_quiet()
            finally:
                # start.exe ends without it, when it fails.
                program.stop()
                wine.stop_all()

        def installs_for_everyone():
            run_setup()
            installed(everyone)
            assert entries() == ["system.reg", "user.reg"], f"entries: {entries()}"

        def uninstall(kind):
            done = wine.run([os.path.join(kind[0], "uninstall.exe"), "/S"])
            assert done.returncode == 0, f"uninstaller exit status {done.returncode}"
            # It runs from a copy of itself, which wine's restart of Windows removes.
            wine.run(["wineboot", "--restart"])

        def uninstalls_the_users_own():
            uninstall(own)
            assert not os.path.exists(own[0]) and not os.path.exists(own[1]), "left behind"
            installed(everyone)
            assert entries() == ["system.reg"], f"entries: {entries()}"

        def uninstalls_everyones():
            uninstall(everyone)
            kept_nothing(wine, before)

        cases.run("installs silently for the current user", installs_for_the_user)
        cases.run("started from its Start-menu entry, the menu takes Return", starts)
        cases.run("as administrator, installs for all users beside it", installs_for_everyone)
        cases.run("the user's uninstaller takes out that install only",
                  uninstalls_the_users_own)
        cases.run("the other uninstaller leaves nothing", uninstalls_everyones)
    finally:
        wine.close()
    return cases.finish()


def main():
    if sys.argv[1] == "smoke":
        return smoke(*sys.argv[2:4])
    return install(*sys.argv[2:4])


if __name__ == "__main__":
    sys.exit(main())
