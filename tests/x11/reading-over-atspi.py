#!/usr/bin/python3
"""Looks at the running program the way a screen reader does, through AT-SPI:
the selectors are radio buttons named by colour in a group per band,
pressing them selects and checks them, the reading line reads as a whole,
and the band markers say their band and colour, or that they are empty.

    reading-over-atspi.py PROGRAM [cs|en]

The language is the desktop's: cs (the default) sets none, as a session in C
does, and the program speaks Czech; en sets LANG=en_US.UTF-8.

Run it under with-accessibility-bus.sh, which provides the X server and the
accessibility bus.
"""
import os
import subprocess
import sys
import time

import pyatspi


# What the program says on each desktop: its locale, a band's name, the
# colours yellow, violet and red, an empty marker's word, and the reading.
WORDS = {
    "cs": {
        "locale": "C.UTF-8",
        "band": "{}.proužek",
        "colours": ("Žlutá", "Fialová", "Červená"),
        "empty": "prázdný",
        "reading": "R= 4,7 kiloohmů 20%",
    },
    "en": {
        "locale": "en_US.UTF-8",
        "band": "Band {}",
        "colours": ("Yellow", "Violet", "Red"),
        "empty": "empty",
        "reading": "R= 4.7 kiloohms 20%",
    },
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    """Asks probe() again every tenth of a second until it gives something."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail(what)


def fresh(accessible):
    # Nothing runs an event loop here, so the client's cache is never told of
    # changes: read afresh.
    accessible.clearCache()
    return accessible


def wait_for_state(accessible, state, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if fresh(accessible).getState().contains(state):
            return True
        time.sleep(0.1)
    return False


def find_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and fresh(app).name == "odpornik":
            return app
    return None


def all_named(app):
    found = {}
    for accessible in pyatspi.findAllDescendants(app, lambda a: True):
        found.setdefault(accessible.name, accessible)
    return found


def main():
    words = WORDS[sys.argv[2] if len(sys.argv) > 2 else "cs"]
    band = words["band"].format
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    environment["LANG"] = words["locale"]
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = wait_for("the program never showed up on the accessibility bus", find_program)
        reading = wait_for(
            "no object reads the reading line",
            lambda: pyatspi.findDescendant(fresh(app), lambda a: a.name.startswith("R=")))
        if reading.name != "R= 20%":
            fail("the fresh reading reads %r" % reading.name)

        named = all_named(app)
        buttons = [a for a in pyatspi.findAllDescendants(
            app, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON
            and a.parent.name in [band(n) for n in range(1, 4)])]
        # The three-band grid is in front; the others are made when their tab
        # first comes to the front.
        if len(buttons) != 31:
            fail("%d selectors are radio buttons in a band's group, expected 31" % len(buttons))

        # The markers of the three bands in front, empty at first.
        empty = "%s: %s" % (band(1), words["empty"])
        wait_for("no marker tells that band 1 is empty (%r)" % empty,
                 lambda: pyatspi.findDescendant(fresh(app), lambda a: a.name == empty))

        # Yellow, violet, red on the three-band tab, pressed as a screen
        # reader user would.
        for group_name, name in zip((band(1), band(2), band(3)), words["colours"]):
            # The header says the band too; the group is the one with members.
            group = pyatspi.findDescendant(
                app, lambda a: a.name == group_name and a.childCount > 0)
            button = group and pyatspi.findDescendant(group, lambda a: a.name == name)
            if button is None or button.getRole() != pyatspi.ROLE_RADIO_BUTTON:
                fail("no radio button %r in the group %r" % (name, group_name))
            action = button.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" not in names:
                fail("%r offers %r, no Press" % (name, names))
            action.doAction(names.index("Press"))
            if not wait_for_state(button, pyatspi.STATE_CHECKED):
                fail("%r in %r is not checked after the press" % (name, group_name))

        expected = words["reading"]
        wait_for("the reading line never read %r (last %r)" % (expected, reading.name),
                 lambda: fresh(reading).name == expected)
        yellow = "%s: %s" % (band(1), words["colours"][0])
        marker = wait_for("no marker tells of yellow on band 1 (%r)" % yellow,
                          lambda: pyatspi.findDescendant(
                              fresh(app), lambda a: a.name == yellow))
        print("PASS: %s; %s; 31 radio buttons in their groups" % (reading.name, marker.name))
    finally:
        program.terminate()
        program.wait(timeout=10)


main()
