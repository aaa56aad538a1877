#!/usr/bin/env python3
"""The browser build's site in a headless Chromium: the page, the menu and every exercise, the
answers of exercise 1 (right, wrong with its box, pasted), the end of the program, the keys,
and the page without its server.
    tst_site.py CHECK SITE_FOLDER EX1_MATERIAL_CPP
CHECK is one of: open, answers, rounds, end, keys, offline. The program's windows are read through virbo_state(),
which the program itself answers; input goes through the browser as a learner's would."""

import json
import re
import sys
import time

from browser import Browser, Site, wait_for

MENU_GREY = (0xC0, 0xC0, 0xC0)
WRONG = "It is wrong. Try again."
ENTER = ("Enter", "Enter", 13, "\r")


class Virbo:
    def __init__(self, browser, site):
        self.browser = browser
        self.site = site

    def start(self):
        self.browser.open(self.site.url)
        return self.window("alap", 60)

    def state(self):
        text = self.browser.evaluate(
            "(p => p && p.calledRun ? p.UTF16ToString(p._virbo_state()) : null)"
            "(window.virboProgram)")
        return json.loads(text) if text else {"windows": [], "focus": {}}

    def find(self, name):
        """The open window of that name (the program's windows), or of that class (a box)."""
        return next((w for w in self.state()["windows"]
                     if name in (w["name"], w["class"].split("::")[-1])), None)

    def window(self, name, seconds=15):
        return wait_for(lambda: self.find(name), seconds, f"the {name} window")

    def active(self, name, seconds=15):
        return wait_for(lambda: (w := self.find(name)) and w["active"] and w, seconds,
                        f"the {name} window, active")

    def click(self, control):
        self.browser.click(control["x"] + control["width"] // 2,
                           control["y"] + control["height"] // 2)

    def control(self, window, name):
        return window["controls"][name]

    def button(self, window, caption):
        return next(c for c in window["controls"].values() if c["text"] == caption)

    def enter(self):
        self.browser.key(*ENTER)

    def enter_while_deletion_waits(self):
        """Enter in the same turn of the page as a posted deletion, which the page has had no
        time to send: a box the key opens must wait, not spin (the call would never return)."""
        self.browser.evaluate(
            "(() => { const canvas = document.querySelector('#screen canvas');"
            " window.virboProgram._virbo_post_deletion();"
            " for (const type of ['keydown', 'keyup']) {"
            "   const key = new KeyboardEvent(type, {key: 'Enter', code: 'Enter', bubbles: true,"
            "                                        cancelable: true});"
            "   Object.defineProperty(key, 'keyCode', {get: () => 13});"
            "   canvas.dispatchEvent(key); } })()")

    def spoken(self):
        """What the page's live region says, as the browser's accessibility tree has it."""
        nodes = {n["nodeId"]: n for n in self.browser.call("Accessibility.getFullAXTree")["nodes"]}
        live = [n for n in nodes.values() if any(
            p["name"] == "live" and p["value"]["value"] == "assertive"
            for p in n.get("properties", []))]
        return "".join(nodes[c].get("name", {}).get("value", "")
                       for n in live for c in n.get("childIds", []) if c in nodes)

    def paste(self, text):
        """A paste into the focused field, as the browser hands it to the page."""
        self.browser.evaluate(
            "(() => { const data = new DataTransfer(); data.setData('text/plain', "
            f"{json.dumps(text)}); document.dispatchEvent(new ClipboardEvent('paste', "
            "{clipboardData: data, bubbles: true})); })()")
        wait_for(lambda: self.state()["focus"].get("text", "").endswith(text), 10,
                 "the pasted text in the field")

    def clear_field(self):
        """Ctrl+A and Backspace in the focused field."""
        self.browser.key("a", "KeyA", 65, modifiers=2)
        self.browser.key("Backspace", "Backspace", 8)
        wait_for(lambda: not self.state()["focus"].get("text"), 10, "the field emptied")

    def alt(self, letter):
        self.browser.key(letter, f"Key{letter.upper()}" if letter.isalpha() else
                         f"Digit{letter}", ord(letter.upper()), modifiers=1)


def material(path):
    """Exercise 1's words and their right answers, from its table."""
    with open(path, encoding="utf-8") as source:
        return dict(re.findall(r'\{u"([^"]+)", u"([^"]+)"\}', source.read()))


def check_open(virbo, _answers):
    """The page is Virbo's own, the menu shows and each exercise opens from it or from the
    go-to buttons, and Exit leads back to the menu."""
    browser = virbo.browser
    browser.open(virbo.site.url)
    # The navigation's answer comes before the page is read.
    wait_for(lambda: browser.evaluate("document.title").startswith("Virbo"), 15,
             "the page's title")
    assert not browser.evaluate("document.querySelector('img[src*=qtlogo]')"), "Qt's logo"
    menu = virbo.window("alap", 60)
    # Sent compressed, from the gzip copy beside it.
    sizes = browser.evaluate("(e => e && [e.encodedBodySize, e.decodedBodySize])(performance"
                             ".getEntriesByType('resource').find(r => r.name.endsWith('.wasm')))")
    assert sizes and sizes[0] < sizes[1] / 2, f"the program's bytes sent and read: {sizes}"
    # Drawn, not only open: the menu's grey inside its place on the page.
    picture = wait_for(lambda: (shot := browser.screenshot()) and
                       shot.getpixel((menu["x"] + 5, menu["y"] + menu["height"] - 5)) ==
                       MENU_GREY and shot, 15, "the menu drawn on the page")
    assert picture.getpixel((2, menu["y"] + 2)) != MENU_GREY, "the menu fills the page"
    # The page is the backdrop: no window behind the menu that a click would bring forward.
    windows = [w["name"] for w in virbo.state()["windows"]]
    assert windows == ["alap"], f"windows at start: {windows}"
    about_stays_in_front(virbo, menu)
    virbo.click(virbo.control(menu, "AniButton1"))
    shown = virbo.active("gyx1")
    assert not virbo.find("alap"), "the menu stays open beside an exercise"
    for number, name in ((2, "gyx2"), (3, "gyx2"), (4, "gyx2"), (5, "gyx5"), (6, "gyx6")):
        virbo.click(virbo.button(shown, f"&{number}"))
        # Exercises 2 to 4 share one window: its title names the one it runs.
        shown = wait_for(lambda: (w := virbo.find(name)) and w["active"] and
                         re.search(rf": {number}\.?$", w["title"]) and w, 15,
                         f"exercise {number}")
    virbo.click(virbo.button(shown, "&Exit"))
    virbo.active("alap")
    assert not virbo.find("gyx6"), "exercise 6 stays open beside the menu"


def about_stays_in_front(virbo, menu):
    """The About box, opened from the menu's Help, stays in front of the menu that a click
    brings to the front, and OK closes it."""
    browser = virbo.browser
    virbo.alt("h")
    browser.key("a", "KeyA", 65, "a")
    about = virbo.active("sobre")
    heading = virbo.control(about, "SSPanel2")
    box = (heading["x"], heading["y"], heading["x"] + heading["width"],
           heading["y"] + heading["height"])
    before = wait_for(lambda: (shot := browser.screenshot()) and
                      MENU_GREY in shot.crop(box).getdata() and shot, 10, "the About box drawn")
    browser.click(menu["x"] + 5, menu["y"] + menu["height"] - 5)
    virbo.active("alap")
    time.sleep(0.3)
    after = browser.screenshot()
    assert list(before.crop(box).getdata()) == list(after.crop(box).getdata()), \
        "the menu came in front of the About box"
    virbo.click(virbo.button(virbo.find("sobre"), "&OK"))
    wait_for(lambda: not virbo.find("sobre"), 10, "the About box to close")


def check_end(virbo, _answers):
    """End leaves a closing view with a way back, and that way starts Virbo anew."""
    menu = virbo.start()
    virbo.click(virbo.button(menu, "&End"))
    browser = virbo.browser
    wait_for(lambda: browser.evaluate("!document.getElementById('ended').hidden"), 15,
             "the closing view")
    assert "Virbo has ended" in browser.evaluate("document.body.innerText")
    assert browser.evaluate("document.getElementById('screen').hidden"), "the frozen canvas"
    browser.evaluate("document.getElementById('again').click()")
    menu = virbo.window("alap", 60)
    # Exercise 1's Exit ends the program as End does.
    virbo.click(virbo.control(menu, "AniButton1"))
    ex1 = virbo.active("gyx1")
    virbo.click(virbo.button(ex1, "&Exit"))
    wait_for(lambda: browser.evaluate("!document.getElementById('ended').hidden"), 15,
             "the closing view after exercise 1's Exit")


def answerable_item(virbo, answers):
    """The word on show, once it is one whose answer is the word and an ending, which the keys
    typed here can give; until then exercise 1 is left and started anew. Returns the window,
    the word and the ending."""
    for _ in range(10):
        ex1 = virbo.active("gyx1")
        if not ex1["controls"]["Text1"]["text"]:
            virbo.click(virbo.button(ex1, "&Start"))
            ex1 = wait_for(lambda: (w := virbo.find("gyx1")) and
                           w["controls"]["Text1"]["text"] and w, 15, "a word on show")
        word = ex1["controls"]["Text1"]["text"]
        assert word in answers, f"exercise 1 shows {word!r}, no word of the exercise"
        if answers[word].startswith(word):
            return ex1, word, answers[word][len(word):]
        virbo.click(virbo.button(ex1, "&2"))
        virbo.click(virbo.button(virbo.active("gyx2"), "&1"))
    raise AssertionError("no word that takes its ending unchanged was drawn")


def typed(virbo, text, seconds=10):
    """Types and waits until the focused field ends with it."""
    virbo.browser.type(text)
    return wait_for(lambda: (f := virbo.state()["focus"]) and f.get("text", "").endswith(text)
                    and f, seconds, f"{text!r} in the focused field")


def logged(virbo, answer):
    return wait_for(lambda: (w := virbo.find("gyx1")) and
                    answer in w["controls"]["Text5"]["text"] and w, 10,
                    f"{answer!r} in the transcript")


def check_answers(virbo, answers):
    """A wrong answer brings its box, and after the box the keys reach the field again; a right
    answer is logged, typed or pasted."""
    menu = virbo.start()
    virbo.click(virbo.control(menu, "AniButton1"))
    ex1, word, ending = answerable_item(virbo, answers)
    wait_for(lambda: word in virbo.spoken(), 10, f"{word!r} in the page's live region")
    focus = typed(virbo, "xyz")
    assert focus["name"] == "Text2", f"typing went to {focus}"
    virbo.enter_while_deletion_waits()
    box = virbo.active("QMessageBox")
    assert box["text"] == WRONG, box["text"]
    # A screen reader hears the box through the page, as it heard the word before.
    heard = wait_for(lambda: virbo.spoken().endswith(WRONG) and virbo.spoken(), 10,
                     "the box's text in the page's live region")
    assert heard == f"{box['title'].strip()}: {WRONG}", heard
    virbo.enter()
    wait_for(lambda: not virbo.find("QMessageBox"), 10, "the box to close")
    # A key within some 80 ms of the box's closing is lost while the browser resumes the
    # program; without the window activated again, every key is.
    time.sleep(0.3)
    typed(virbo, ending)
    virbo.enter()
    logged(virbo, word + ending)
    assert not virbo.find("QMessageBox"), "a box for a right answer"

    # A pasted ending with a character that draws nothing is judged as it looks.
    ex1, word, ending = answerable_item(virbo, answers)
    pasted = ending[0] + "\u200b" + ending[1:]
    virbo.click(virbo.control(ex1, "Text2"))
    virbo.paste(pasted)
    virbo.enter()
    logged(virbo, word + ending)


# Each exercise of the other windows, its window and its Solution button (clicked: exercise 5's
# letter is also the Options menu's, so Alt+O only moves the focus between them).
ROUNDS = ((2, "gyx2", "So&lution"), (3, "gyx2", "So&lution"), (4, "gyx2", "So&lution"),
          (5, "gyx5", "S&olution"), (6, "gyx6", "Sol&ution"))
SOLUTION = "The correct solution is: "


def boxes_closed_by_enter(virbo):
    """The texts of the boxes that come one after another, each closed by Return, once the
    last is gone and the keys reach its window again."""
    texts = [virbo.active("QMessageBox")["text"]]
    while True:
        virbo.enter()
        wait_for(lambda: (b := virbo.find("QMessageBox")) is None or b["text"] != texts[-1], 10,
                 "the box to close")
        # The next box of a row opens once the program has the keys again.
        time.sleep(0.5)
        box = virbo.find("QMessageBox")
        if not box:
            return texts
        texts.append(virbo.active("QMessageBox")["text"])


def answered_right(virbo, window, field, answer):
    """The drill logs a right answer; a gap text keeps it in the gap and moves on to the next
    open gap (a wrong one keeps the focus)."""
    if window["name"] == "gyx2":
        return answer in window["controls"]["Text4"]["text"]
    return (window["controls"][field]["text"] == answer and
            virbo.state()["focus"].get("name") not in ("", field))


def check_rounds(virbo, _answers):
    """Exercises 2 to 6 as a learner goes through an item: a wrong answer and its box, then
    the solution's box and, pasted, the answer it gave, which is taken."""
    menu = virbo.start()
    virbo.click(virbo.control(menu, "AniButton1"))
    virbo.active("gyx1")
    for number, name, solution in ROUNDS:
        virbo.alt(str(number))
        window = wait_for(lambda: (w := virbo.find(name)) and w["active"] and
                 re.search(rf": {number}\.?$", w["title"]) and w, 15, f"exercise {number}")
        virbo.alt("s")
        field = wait_for(lambda: (f := virbo.state()["focus"]) and
                         f.get("name", "").startswith("Text") and f["name"], 10,
                         f"an answer field once exercise {number} runs")
        typed(virbo, "xyz")
        virbo.enter()
        # The drill reminds of the full stop and the capital before it judges.
        texts = boxes_closed_by_enter(virbo)
        assert "wrong. Try again." in texts[-1], f"exercise {number}: {texts}"
        virbo.click(virbo.button(window, solution))
        [shown] = boxes_closed_by_enter(virbo)
        assert shown.startswith(SOLUTION), f"exercise {number}: {shown!r}"
        answer = shown[len(SOLUTION):]
        wait_for(lambda: virbo.state()["focus"].get("name") == field, 10,
                 f"the focus back in {field}")
        virbo.clear_field()
        virbo.paste(answer)
        virbo.enter()
        wait_for(lambda: answered_right(virbo, virbo.find(name), field, answer), 10,
                 f"exercise {number} taking {answer!r}")


def check_keys(virbo, _answers):
    """What the program needs of the keys reaches it in the browser: Alt with a button's
    letter, the key chart's punctuation keys as Hungarian letters, and F1; and the page keeps
    each of them from the browser, which would act on some as well."""
    browser = virbo.browser
    menu = virbo.start()
    # Whether the page kept each key from the browser's own use (its help, its menus).
    browser.evaluate("window.virboKeys = []; window.addEventListener('keydown', (e) => "
                     "virboKeys.push([e.code, e.defaultPrevented]))")
    virbo.click(virbo.control(menu, "AniButton1"))
    virbo.active("gyx1")
    virbo.alt("s")
    wait_for(lambda: (w := virbo.find("gyx1")) and w["controls"]["Text1"]["text"], 10,
             "Alt+S to start exercise 1")
    browser.key("'", "Quote", 222, "'")
    browser.key(";", "Semicolon", 186, ";")
    wait_for(lambda: virbo.state()["focus"].get("text") == "áé", 10, "' and ; typed as áé")
    virbo.alt("6")
    virbo.active("gyx6")
    virbo.alt("s")
    wait_for(lambda: virbo.state()["focus"].get("name", "").startswith("Text2("), 10,
             "a gap with the focus once exercise 6 runs")
    browser.key("F1", "F1", 112)
    box = virbo.active("QMessageBox")
    assert box["text"].startswith("The correct form is:"), box["text"]
    virbo.enter()
    wait_for(lambda: not virbo.find("QMessageBox"), 10, "the box to close")
    # Each was the program's: none may go on to the browser as well (F1 would open its help).
    keys = browser.evaluate("virboKeys")
    assert len(keys) == 7 and all(kept for _, kept in keys), f"keys and whether kept: {keys}"


def check_offline(virbo, _answers):
    """After the first visit the page opens without its server, and the browser finds it
    installable as an app."""
    browser = virbo.browser
    virbo.start()
    wait_for(lambda: browser.evaluate("navigator.serviceWorker.controller !== null"), 30,
             "the service worker to hold the page")
    errors = browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
    assert not errors, f"not installable: {errors}"
    virbo.site.stop()
    virbo.start()


CHECKS = {"open": check_open, "answers": check_answers, "rounds": check_rounds, "end": check_end,
          "keys": check_keys, "offline": check_offline}


def main():
    check, folder, material_path = sys.argv[1:4]
    site = Site(folder)
    try:
        browser = Browser()
        try:
            CHECKS[check](Virbo(browser, site), material(material_path))
        finally:
            browser.stop()
    finally:
        site.stop()
    print(f"{check}: passed")


if __name__ == "__main__":
    main()
