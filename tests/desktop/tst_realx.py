"""The program on a real X server with a window manager, driven by real X input.

    tst_realx.py PROGRAM

Covers what the offscreen tests cannot see: a key and a click that arrive together while a
window closes, the background's place in the stacking order, the window manager's close
requests, On Top, Enter on focused buttons, a text dragged in from another program, and
letters typed on other keyboard layouts.
"""

import sys
import time

import xdnd
from Xlib import X

from xdesktop import (ABOUT, BACKGROUND, CAPTIONS, MENU, Desktop, Program, Session, run_cases,
                      settle, wait_for)

# Keys by their place on the keyboard and the letters each layout gives there. The key table
# maps only what a US key types, so these arrive as typed.
LAYOUT_TYPING = (
    ("hu", "", (19, 20, 21, 34, 35, 51, 47, 48), 0, "öüóőúűéá"),
    ("hu", "", (19, 20, 21), 1, "ÖÜÓ"),
    ("de", "", (20, 47, 48, 34, 29, 52), 0, "ßöäüzy"),
    ("us", "intl", (48, 26, 48, 38), 0, "éá"),  # the dead acute, then e and a
    ("us", "intl", (30, 57), 2, "úñ"),  # with AltGr
)


def race(session, exercise, closer, button):
    """The closing key and a click on Help or Solution in the same instant."""
    window = session.open_exercise(exercise)
    session.desk.move(*session.desk.centre(window, button))
    time.sleep(0.05)
    session.desk.key_and_click(closer)
    if closer == "alt+e" and exercise == 1:
        code = session.program.process.wait(20)
        assert code == 0, f"exit status {code}"
        session.clean()
    elif closer == "alt+e":
        session.expect(BACKGROUND, MENU)
    else:
        session.expect(BACKGROUND, CAPTIONS[int(closer[-1])])


def background_stays_behind(session, opened):
    """A click on the bare background leaves it at the bottom of the stacking order."""
    if opened == "exercise 1":
        session.open_exercise(1)
    else:
        session.fresh()
        if opened == "About":
            session.desk.key("alt+h")
            session.desk.key("Return")
            wait_for(lambda: session.desk.find(ABOUT), 10, "the About box")
    session.desk.click(3, session.desk.x.screen().height_in_pixels - 3)
    time.sleep(0.2)
    titles = settle(session.desk)
    assert titles[0] == BACKGROUND, f"stacking from the bottom: {titles}"
    session.clean()


def background_colour(session, depth):
    """The background's bare area shows the pixel the server gives its colour, #E0E0E0, at
    the screen's depth: the program works that pixel out itself rather than ask for it."""
    own = depth != 24
    desk = Desktop(depth=depth) if own else session.desk
    try:
        program = Program(desk, session.path) if own else session.fresh()
        try:
            screen = desk.x.screen()
            wanted = screen.default_colormap.alloc_color(0xE0E0, 0xE0E0, 0xE0E0).pixel
            bits = next(f.bits_per_pixel for f in desk.x.display.info.pixmap_formats
                        if f.depth == screen.root_depth)
            corner = desk.root.get_image(3, screen.height_in_pixels - 4, 1, 1, X.ZPixmap,
                                         0xFFFFFFFF)
            order = "little" if desk.x.display.info.image_byte_order == X.LSBFirst else "big"
            shown = int.from_bytes(corner.data[:bits // 8], order) & ((1 << depth) - 1)
            assert shown == wanted, f"pixel {shown:#x}, the server's {wanted:#x}"
            program.assert_quiet()
        finally:
            if own:
                program.stop()
            else:
                session.stop()
    finally:
        if own:
            desk.close()


def close_requests(session, target):
    """The window manager's close box: who closes, who refuses, what follows."""
    desk = session.desk
    if target == "exercise":
        session.open_exercise(2)
        desk.close_request(desk.find(CAPTIONS[2]))
        session.expect(BACKGROUND)
        desk.close_request(desk.find(BACKGROUND))
        code = session.program.process.wait(20)
        assert code == 0, f"exit status {code}"
    elif target == "exercise destroyed by another client":
        desk.x.create_resource_object("window", session.open_exercise(5).id).destroy()
        desk.x.sync()
        session.expect(BACKGROUND)
        desk.close_request(desk.find(BACKGROUND))
        code = session.program.process.wait(20)
        assert code == 0, f"exit status {code}"
    elif target == "background":
        session.fresh()
        desk.close_request(desk.find(BACKGROUND))
        session.expect(MENU)
    elif target == "menu":
        session.fresh()
        desk.close_request(desk.find(MENU))
        time.sleep(0.3)
        session.expect(BACKGROUND, MENU)
    elif target == "About":
        session.fresh()
        desk.key("alt+h")
        desk.key("Return")
        about = wait_for(lambda: desk.find(ABOUT), 10, "the About box")
        desk.close_request(about)
        time.sleep(0.3)
        session.expect(BACKGROUND, MENU, ABOUT)
    elif target == "window with a box":
        window = session.open_exercise(5)
        desk.key("alt+h")
        wait_for(lambda: session.windows()[1], 10, "the Help box")
        desk.close_request(window)
        time.sleep(0.3)
        shown, boxes, _ = session.windows()
        assert shown == sorted([BACKGROUND, CAPTIONS[5]]) and boxes, f"{shown} {boxes}"
        desk.key("Return")
        session.expect(BACKGROUND, CAPTIONS[5])
    session.clean()


def base_word_field(session, text):
    """Exercise 1 opened and the text dragged down through the middle of its Base word field,
    let go where the field would take it: the drag's outcome."""
    window = session.open_exercise(1)
    x, _ = session.desk.centre(window, "Base word")
    top = session.desk.origin(window)[1]
    column = [(x, top + down) for down in range(0, window.get_geometry().height, 3)]
    return xdnd.drag(session.desk.name, column, text=text, until_accepted=True)


def field_text(desk, point):
    """What the field at the point holds, as select-all offers it to other programs. (Not
    Ctrl+C: after a letter made with a dead key, Qt 6.4 now and then copies nothing.)
    PRIMARY is not cleared first: once another client has taken it, Qt 6.4 now and then
    fails to take it back after such a letter. The last selection can still be read back for
    an empty field, so no two reads in a row may expect the same text."""
    desk.click(*point)
    desk.key("ctrl+a")
    time.sleep(0.05)
    return desk.selection_text("PRIMARY")


def field_holds(desk, point, text):
    """None once the field holds the text; what it holds instead after a while."""
    deadline = time.monotonic() + 5
    while (shown := field_text(desk, point)) != text and time.monotonic() < deadline:
        time.sleep(0.1)
    return None if shown == text else repr(shown)


def dropped_text_arrives(session):
    text = "Öt szép szűzlány 😀"
    outcome = base_word_field(session, text)
    assert outcome.dropped and outcome.finished, f"the drop: {outcome}"
    assert "text/plain;charset=utf-8" in outcome.fetched, f"the drop: {outcome}"
    shown = field_holds(session.desk, outcome.at, text)
    assert shown is None, f"the field holds {shown}"
    session.clean()


def layouts_type_their_letters(session):
    desk = session.desk
    found = base_word_field(session, "")
    assert found.dropped, f"the field not found by a drag: {found}"
    at, wrong = found.at, []
    try:
        for layout, variant, codes, level, letters in LAYOUT_TYPING:
            desk.set_layout(layout, variant)
            # A program slow to take the new map (a sanitizer build on a loaded machine) loses
            # the keys that come with it: once it has, the same keys must give the letters.
            for _ in range(2):
                desk.click(*at)
                desk.key("ctrl+a")
                desk.key("Delete")
                desk.press_codes(codes, level)
                shown = field_holds(desk, at, letters)
                if shown is None:
                    break
            if shown is not None:
                wrong.append(f"{layout} {variant} {codes} level {level}: {shown}, not {letters!r}")
    finally:
        desk.set_layout("us")
    assert not wrong, "; ".join(wrong)
    session.clean()


def enter_opens(session, exercise):
    """Enter on a focused picture button opens its exercise; Exit comes back."""
    session.open_exercise(exercise)
    session.expect(BACKGROUND, CAPTIONS[exercise])


def on_top(session, exercise):
    """On Top moves the window into the window manager's topmost band and back."""
    window = session.open_exercise(exercise)
    above = session.desk.atom("_NET_WM_STATE_ABOVE")

    def on_top_now():
        return above in (session.desk.prop(window, "_NET_WM_STATE") or [])

    # Exercise 1 opens in the normal band, the others in the topmost one.
    expected = [True, False] if exercise == 1 else [False, True]
    states = []
    for want in expected:
        session.desk.key("alt+o")
        session.desk.key("t")
        wait_for(lambda: on_top_now() == want, 5, f"On Top to be {want} after {states}")
        states.append(on_top_now())
    assert states == expected, states
    session.clean()


def closers(exercise):
    keys = [f"alt+{n}" for n in range(1, 7)
            if n != exercise and not (exercise == 2 and n in (3, 4))]
    return keys + ["alt+e"]


def cases():
    for exercise in (1, 2, 5, 6):
        for closer in closers(exercise):
            for button in ("Help", "Solution"):
                yield f"race {exercise} {closer} over {button}", race, exercise, closer, button
    for opened in ("exercise 1", "menu", "About"):
        yield f"background behind {opened}", background_stays_behind, opened
    for depth in (24, 16):
        yield f"background colour at depth {depth}", background_colour, depth
    for target in ("exercise", "exercise destroyed by another client", "background", "menu",
                   "About", "window with a box"):
        yield f"close request to {target}", close_requests, target
    for exercise in range(1, 7):
        yield f"Enter opens {exercise}", enter_opens, exercise
    for exercise in (1, 2):
        yield f"On Top in {exercise}", on_top, exercise
    yield "a dropped text arrives", dropped_text_arrives
    yield "layouts type their letters", layouts_type_their_letters


def main():
    return run_cases(Session(sys.argv[1]), cases())


if __name__ == "__main__":
    sys.exit(main())
