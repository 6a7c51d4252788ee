#!/usr/bin/python3
"""The keys of the main window from each of its three keyboard stops (the tab
row, the grid in front, the reading line), and the author's web link clicked
and double-clicked right after a dialog was closed through the window
manager: the real program in a real X server, driven through XTEST at a
person's pace and read back through AT-SPI, the clipboard and the stand-in
opener that the runner puts on PATH.

    keys-and-links.py PROGRAM [TRIES]

Run it under fast-input-in-xvfb.sh (FAST_INPUT_SCRIPT=this script), which
provides the X server, openbox, the accessibility bus and the stand-in
opener; OPENBOX_CLICK_GRAB=1 keeps openbox's own click bindings, as on a
desktop. Prints each failure and exits with 1 if there was one.
"""
import os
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
    Program,
    mapped_window,
    ask_to_close,
)

PACE = 0.1  # seconds between one key and the next, as a quick typist's
OPENED = os.environ["ODPORNIK_OPENED"]


def typed(*chords):
    """Chords one after the other at a person's pace: each a tuple of keys."""
    for chord in chords:
        keys(*chord)
        send()
        time.sleep(PACE)


# --- Where the keyboard is: the stop of the focused control.

TAB_ROW, GRID, READING_LINE = "tab row", "grid", "reading line"
# (Qt keeps the tab in front focused while its tab row is not: the row
# itself tells.)
STOP_OF_ROLE = {
    pyatspi.ROLE_PAGE_TAB_LIST: TAB_ROW,
    pyatspi.ROLE_RADIO_BUTTON: GRID,
    pyatspi.ROLE_TEXT: READING_LINE,
}


def stop_now(program):
    focused = descendant(program.main, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED)
                         and a.getState().contains(pyatspi.STATE_SHOWING)
                         and a.getRole() in STOP_OF_ROLE)
    return STOP_OF_ROLE.get(focused.getRole()) if focused else None


def expect_stop(program, stop):
    wait_for(lambda: "the keyboard is on the %s, expected on the %s" % (stop_now(program), stop),
             lambda: stop_now(program) == stop)


def expect_front(program, caption):
    wait_for(lambda: "%r in front, expected %r" % (program.tab_in_front(), caption),
             lambda: program.tab_in_front() == caption)


def menu_showing(program, caption):
    item = program.menu_item(caption)
    return item is not None and fresh(item).getState().contains(pyatspi.STATE_SHOWING)


# --- The keys from each stop.

def four_bands_with_a_colour(program):
    """4 bands in front, band 1 brown (something for a reset to take away),
    the keyboard on the tab row."""
    if program.tab_in_front() != "4 proužky":
        typed(("Alt_L", "m"), ("4",))
        expect_front(program, "4 proužky")
    # A click on the tab in front puts the keyboard on the tab row and
    # changes nothing else; a click on a colour leaves the keyboard there.
    click_at(*centre(program.tab("4 proužky")))
    brown = wait_for("no brown on band 1", lambda: program.selector(1, "Hnědá"))
    click_at(*centre(brown))
    send()
    wait_for(lambda: "brown was not chosen: %r" % program.reading_now(),
             lambda: program.reading_now().startswith("R= 1"))
    expect_stop(program, TAB_ROW)


def go_to(program, stop):
    typed(*[("Tab",)] * [TAB_ROW, GRID, READING_LINE].index(stop))
    expect_stop(program, stop)


def page_turn(key_chord, front):
    def check(program, stop):
        typed(key_chord)
        expect_front(program, front)
        expect_stop(program, TAB_ROW)
        wait_for(lambda: "no reset: %r" % program.reading_now(),
                 lambda: not program.reading_now().startswith("R= 1"))
    return check


def arrow(key, front_by_stop, stop_after):
    def check(program, stop):
        reading = program.reading_now()
        typed((key,))
        expect_front(program, front_by_stop[stop])
        expect_stop(program, stop_after.get(stop, stop))
        if front_by_stop[stop] == "4 proužky" and program.reading_now() != reading:
            raise Failure("%s on the %s changed the reading to %r" % (key, stop,
                                                                       program.reading_now()))
    return check


def copies(*chord):
    def check(program, stop):
        copied = copied_after(*chord)
        if copied != program.reading_now() or not copied.startswith("R= 1"):
            raise Failure("%s copied %r, the line reads %r" % ("+".join(chord), copied,
                                                              program.reading_now()))
        expect_stop(program, stop)
    return check


def opens_menu(letter, item):
    def check(program, stop):
        typed(("Alt_L", letter))
        wait_for("Alt+%s opened no menu with %r" % (letter.upper(), item),
                 lambda: menu_showing(program, item))
        typed(("Escape",), ("Escape",))
        wait_for("the menu stayed open", lambda: not menu_showing(program, item))
        # The keys are back where they were.
        expect_stop(program, stop)
        expect_front(program, "4 proužky")
    return check


KEY_ROWS = [
    ("Ctrl+Tab", page_turn(("Control_L", "Tab"), "5 proužků")),
    ("Ctrl+Shift+Tab", page_turn(("Control_L", "Shift_L", "Tab"), "3 proužky")),
    ("Right", arrow("Right", {TAB_ROW: "5 proužků", GRID: "4 proužky",
                              READING_LINE: "4 proužky"}, {})),
    ("Left", arrow("Left", {TAB_ROW: "3 proužky", GRID: "4 proužky",
                            READING_LINE: "4 proužky"}, {})),
    ("Ctrl+C", copies("Control_L", "c")),
    ("Ctrl+Insert", copies("Control_L", "Insert")),
    ("Alt+M", opens_menu("m", "3 proužky")),
    ("Alt+P", opens_menu("p", "O programu")),
]

# Keys that end the program, from each stop, each in a program of its own.
ENDING_KEYS = [("Alt+K", ("Alt_L", "k")), ("Alt+F4", ("Alt_L", "F4"))]


def keys_from_every_stop(program_path, tries):
    failures = []
    for attempt in range(tries):
        program = Program(program_path)
        try:
            for name, check in KEY_ROWS:
                for stop in (TAB_ROW, GRID, READING_LINE):
                    try:
                        four_bands_with_a_colour(program)
                        go_to(program, stop)
                        check(program, stop)
                    except Failure as failure:
                        failures.append("try %d, %s on the %s: %s" % (attempt + 1, name, stop,
                                                                      failure))
        finally:
            program.end()
    for name, chord in ENDING_KEYS:
        for stop in (TAB_ROW, GRID, READING_LINE):
            program = Program(program_path)
            try:
                go_to(program, stop)
                typed(chord)
                status = program.process.wait(timeout=10)
                if status != 0:
                    failures.append("%s on the %s: exit code %d" % (name, stop, status))
            except Exception as failure:  # a time-out as well
                failures.append("%s on the %s: %s" % (name, stop, failure))
                program.process.kill()
                program.process.wait()
    return failures


# --- The web link after a dialog.

INSTRUCTION = "  Návod k použití"


def opened():
    with open(OPENED, encoding="utf-8") as file:
        return file.read().splitlines()


def link_after_dialog(program_path, tries):
    """The keys of a session with the menus (Escape out of them, an item by
    its key, the band count by the arrows and Ctrl+Tab), the instruction
    opened by its keys and closed through the window manager, then the web
    link double-clicked and clicked: once opened for each."""
    failures = []
    for attempt in range(tries):
        program = Program(program_path)
        try:
            before = len(opened())
            typed(("Alt_L", "m"), ("Escape",), ("Escape",),
                  ("Alt_L", "m"), ("Escape",), ("Alt_L", "m"), ("4",),
                  ("Right",), ("Control_L", "Tab"),
                  ("Alt_L", "m"), ("Escape",), ("Escape",),
                  ("Left",), ("Alt_L", "p"), ("n",))
            wait_for("the instruction did not open", lambda: program.dialog(INSTRUCTION))
            typed(("space",))
            ask_to_close(mapped_window(INSTRUCTION))
            wait_for("the instruction did not close", lambda: not program.dialog(INSTRUCTION))
            link = wait_for("no web link", lambda: descendant(
                program.main, lambda a: a.name.startswith("http")))
            move(*centre(link))
            send()
            for clicks, total in ((2, 1), (1, 2)):
                for click in range(clicks):
                    press()
                    release()
                    send()
                    if click + 1 < clicks:
                        time.sleep(0.08)  # a double-click's gap
                what = "a double-click" if clicks == 2 else "a click after it"
                wait_for(lambda: "%s opened %d, expected %d in all" % (
                    what, len(opened()) - before, total),
                    lambda: len(opened()) - before >= total)
                # Nothing more comes after it: the next step would see it.
                time.sleep(0.5)
                if len(opened()) - before != total:
                    raise Failure("%s opened %d, expected %d in all" % (
                        what, len(opened()) - before, total))
                # The next click is no double-click with this one.
                time.sleep(0.5)
            wait_for("the main window is not active", lambda: fresh(
                program.main).getState().contains(pyatspi.STATE_ACTIVE))
        except Failure as failure:
            failures.append("try %d: %s" % (attempt + 1, failure))
        finally:
            program.end()
    return failures


def main():
    program_path = sys.argv[1]
    tries = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    failed = False
    for name, run in (("keys-from-every-stop", keys_from_every_stop),
                      ("link-after-dialog", link_after_dialog)):
        started = time.monotonic()
        failures = run(program_path, tries)
        print("%s: %d failure(s) in %d tries (%.1f s)" % (name, len(failures), tries,
                                                          time.monotonic() - started))
        for failure in failures:
            print("    " + failure)
        failed = failed or bool(failures)
    sys.exit(1 if failed else 0)


main()
