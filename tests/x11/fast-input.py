#!/usr/bin/python3
"""Input as fast as a machine sends it: the real program driven through
XTEST with no gap at all between one event and the next, each sequence run
again and again, and every result read back through the accessibility tree
and the clipboard.

    fast-input.py PROGRAM [TRIES] [SEQUENCE...]

TRIES (20 unless given) is how often each sequence runs; the sequences are
named below (all unless given). Prints how many tries of each failed and
exits with 1 if any did. Run it under fast-input-in-xvfb.sh, which provides
the X server, the window manager and the accessibility bus.
"""
import sys
import time

import pyatspi

from driven_program import (
    Failure,
    wait_for,
    move,
    press,
    release,
    click_at,
    keys,
    send,
    fresh,
    centre,
    descendant,
    copied_after,
    MAIN,
    BAND_COUNT_TABS,
    Program,
    mapped_window,
    client_origin,
    ask_to_close,
)

# --- The sequences. Each runs against a program in a known state and leaves
# it so; a Failure says what went wrong in that try.


FOUR_BAND_READINGS = [
    (("Žlutá", "Fialová", "Červená", "Zlatá"), "R= 4,7 kiloohmů 5%"),
    (("Hnědá", "Černá", "Oranžová", "Stříbrná"), "R= 10 kiloohmů 10%"),
]


def four_selector_clicks(program, attempt, by_keys):
    """Four selector clicks back to back just after the 4-band tab came to
    the front, by a click on its tab or by Ctrl+Tab."""
    colours, expected = FOUR_BAND_READINGS[attempt % len(FOUR_BAND_READINGS)]
    targets = [centre(program.selector4[band][colour]) for band, colour in
               enumerate(colours, start=1)]
    if by_keys:
        keys("Control_L", "Shift_L", "Tab")
        keys("Control_L", "Tab")
    else:
        click_at(*program.tab3)
        click_at(*program.tab4)
    for target in targets:
        click_at(*target)
    send()
    program.expect_reading(expected)


def prepare_four_bands(program):
    # The grid is made on the tab's first showing; its places are read then.
    click_at(*centre(program.tab("4 proužky")))
    send()
    wait_for("the 4-band tab never came to the front",
             lambda: program.tab_in_front() == "4 proužky")
    program.tab3 = centre(program.tab("3 proužky"))
    program.tab4 = centre(program.tab("4 proužky"))
    program.selector4 = {}
    for band in range(1, 5):
        program.selector4[band] = {}
        for colours, _ in FOUR_BAND_READINGS:
            colour = colours[band - 1]
            program.selector4[band][colour] = wait_for(
                "no %s on band %d" % (colour, band), lambda: program.selector(band, colour))


INSTRUCTION = "  Návod k použití"
INSTRUCTION_TEXT = "Tento program slouží k určení"


def open_instruction(program):
    # The keys go to the main window once it is active again after the last
    # dialog.
    wait_for("the main window did not become active again",
             lambda: fresh(program.main).getState().contains(pyatspi.STATE_ACTIVE))
    keys("Alt_L", "p")
    keys("n")
    send()
    wait_for("the instruction did not open", lambda: program.dialog(INSTRUCTION))
    window = mapped_window(INSTRUCTION)
    return window, client_origin(window)


def two_quick_drags(x, y):
    """Text selected by one drag in the memo, and a second drag starting in
    that selection."""
    move(x + 243, y + 73)
    press()
    move(x + 283, y + 103)
    release()
    move(x + 127, y + 87)
    press()
    move(x + 167, y + 117)
    release()


def expect_closed(program, what):
    wait_for(what, lambda: not program.dialog(INSTRUCTION))


def ok_closes_after_drags(program, attempt, _):
    window, (x, y) = open_instruction(program)
    two_quick_drags(x, y)
    click_at(x + 224, y + 244)
    send()
    try:
        expect_closed(program, "the dialog stayed open after a click on OK")
    except Failure:
        ask_to_close(window)
        expect_closed(program, "the dialog did not close from its close box either")
        raise


def no_click_released_off_ok(program, attempt, _):
    window, (x, y) = open_instruction(program)
    two_quick_drags(x, y)
    # Pressed on OK, dragged off and released beside it, on the dialog.
    move(x + 224, y + 244)
    press()
    move(x + 120, y + 250)
    release()
    send()
    # Keys sent after the release reach the program after it too: if the
    # dialog is still there, they copy its text.
    keys("Control_L", "a")
    copied = copied_after("Control_L", "c")
    if not program.dialog(INSTRUCTION) or not copied.startswith(INSTRUCTION_TEXT):
        raise Failure("the dialog closed on a release off its OK button (copied %r)"
                      % copied[:40])
    # A click on OK still closes it.
    click_at(x + 224, y + 244)
    send()
    try:
        expect_closed(program, "the dialog stayed open after a click on OK")
    except Failure:
        ask_to_close(window)
        expect_closed(program, "the dialog did not close from its close box either")
        raise


def learn_places(program_path):
    """Where the things the sequences aim at are, read from a program of
    its own: the 6-band grid only exists once its tab has been in front, and
    a menu's items only have a place while it is open."""
    program = Program(program_path)
    try:
        places = {}
        places["Možnosti"] = centre(program.menu_item("Možnosti"))
        click_at(*places["Možnosti"])
        send()
        for caption in ("3 proužky", "6 proužků"):
            item = wait_for("the menu shows no %r" % caption, lambda: (
                lambda i: i if i and i.getState().contains(pyatspi.STATE_SHOWING) else None)(
                    program.menu_item(caption)))
            places[caption] = centre(item)
        keys("Escape")
        keys("Escape")
        send()
        click_at(*centre(program.tab("6 proužků")))
        send()
        x, y = centre(wait_for("no violet in band 1 of 6", lambda: program.selector(1, "Fialová")))
        # From the window's corner: each program has a window of its own.
        left, top = client_origin(mapped_window(MAIN))
        places["violet on band 1 of 6"] = (x - left, y - top)
        return places
    finally:
        program.end()


def first_showing_click(program_path, places, attempt):
    """Six bands chosen by the keys, and at once a click on band 1 of their
    grid, which is made just then."""
    program = Program(program_path)
    try:
        left, top = client_origin(mapped_window(MAIN))
        x, y = places["violet on band 1 of 6"]
        x, y = x + left, y + top
        keys("Alt_L", "m")
        keys("6")
        move(x, y)
        press()
        move(x + 3, y + 2)
        release()
        send()
        program.expect_reading("R= 7")
    finally:
        program.end()


def menu_press_drag_release(program, attempt, places):
    """The menu opened by a press on the bar, the item chosen by the release
    on it, at once."""
    # The item of the band count in front is disabled: the other one.
    caption = "6 proužků" if program.tab_in_front() == "3 proužky" else "3 proužky"
    move(*places["Možnosti"])
    press()
    move(*places[caption])
    release()
    send()
    try:
        wait_for(lambda: "%r was not chosen (%r in front)" % (caption, program.tab_in_front()),
                 lambda: program.tab_in_front() == caption)
    finally:
        # Keys reach the window, not a menu left open.
        copied = copied_after("Control_L", "c")
        if not copied.startswith("R="):
            raise Failure("Ctrl+C after the menu copied %r" % copied)


def menu_press_drag_off(program, attempt, places):
    """The menu opened by a press on the bar, the release at once off the
    menu, over the grid: the menu closes, and neither an item nor the
    selector under the release is chosen."""
    before = (program.tab_in_front(), program.reading_now())
    x, y = places["Možnosti"]
    move(x, y)
    press()
    move(x, y + 330)
    release()
    send()
    # Keys reach the window, not a menu left open; the reading is as it was.
    copied = copied_after("Control_L", "c")
    after = (program.tab_in_front(), copied)
    if after != before:
        raise Failure("before %r, after %r" % (before, after))


SEQUENCES = {
    "four-selector-clicks-after-tab-click": (prepare_four_bands, four_selector_clicks, False),
    "four-selector-clicks-after-ctrl-tab": (prepare_four_bands, four_selector_clicks, True),
    "ok-closes-after-quick-drags": (None, ok_closes_after_drags, None),
    "no-click-released-off-ok": (None, no_click_released_off_ok, None),
    "menu-press-drag-release": (None, menu_press_drag_release, "places"),
    "menu-press-drag-off": (None, menu_press_drag_off, "places"),
}
# Each try in a program of its own.
FRESH_PROGRAM_SEQUENCES = {
    "click-on-first-showing-of-grid": first_showing_click,
}


def main():
    program_path = sys.argv[1]
    tries = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    chosen = sys.argv[3:] or list(SEQUENCES) + list(FRESH_PROGRAM_SEQUENCES)
    failed_any = False
    places = learn_places(program_path)
    for name in chosen:
        if name in FRESH_PROGRAM_SEQUENCES:
            failures = []
            started = time.monotonic()
            for attempt in range(tries):
                try:
                    FRESH_PROGRAM_SEQUENCES[name](program_path, places, attempt)
                except Failure as failure:
                    failures.append("try %d: %s" % (attempt + 1, failure))
            print("%s: %d of %d failed (%.1f s)" % (name, len(failures), tries,
                                                     time.monotonic() - started))
            for failure in failures[:5]:
                print("    " + failure)
            failed_any = failed_any or bool(failures)
            continue
        prepare, sequence, option = SEQUENCES[name]
        if option == "places":
            option = places
        program = Program(program_path)
        failures = []
        started = time.monotonic()
        try:
            if prepare:
                prepare(program)
            for attempt in range(tries):
                try:
                    sequence(program, attempt, option)
                except Failure as failure:
                    failures.append("try %d: %s" % (attempt + 1, failure))
        finally:
            program.end()
        print("%s: %d of %d failed (%.1f s)" % (name, len(failures), tries,
                                                 time.monotonic() - started))
        for failure in failures[:5]:
            print("    " + failure)
        failed_any = failed_any or bool(failures)
    sys.exit(1 if failed_any else 0)


main()
