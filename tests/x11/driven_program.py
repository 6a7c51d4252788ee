"""The real program driven from outside, as a person's hands and eyes would:
input through XTEST, every result read back through the accessibility tree
(AT-SPI) and the clipboard. Shared by the scripts that drive the program in
an X server of their own (fast-input.py, keys-and-links.py)."""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event as protocolevent

SCREEN = display.Display()
DEADLINE = 5  # seconds for the program to show a result it owes


class Failure(Exception):
    pass


class OutOfTime(BaseException):
    """Not an Exception: no handler of a single case's failure catches it."""


def _out_of_time(signum, frame):
    # The run's own deadline (with-accessibility-bus.sh) has come: end here,
    # with a traceback that shows what was being waited for.
    raise OutOfTime("the run took more than its %s s" % os.environ.get("ODPORNIK_RUN_LIMIT", "?"))


signal.signal(signal.SIGTERM, _out_of_time)


def wait_for(what, probe, seconds=DEADLINE):
    """Asks probe() again every hundredth of a second until it gives
    something; raises Failure(what) when it never does."""
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(what() if callable(what) else what)
        time.sleep(0.01)


# --- Input: every event goes to the X server at once, none waits for another.

def move(x, y):
    xtest.fake_input(SCREEN, X.MotionNotify, x=int(x), y=int(y))


def press():
    xtest.fake_input(SCREEN, X.ButtonPress, 1)


def release():
    xtest.fake_input(SCREEN, X.ButtonRelease, 1)


def click_at(x, y):
    move(x, y)
    press()
    release()


def keycode(name):
    return SCREEN.keysym_to_keycode(XK.string_to_keysym(name))


def keys(*names):
    """One chord: the keys pressed in order and released in reverse."""
    for name in names:
        xtest.fake_input(SCREEN, X.KeyPress, keycode(name))
    for name in reversed(names):
        xtest.fake_input(SCREEN, X.KeyRelease, keycode(name))


def send():
    SCREEN.sync()


# --- What the program shows, read through AT-SPI and the clipboard.

def fresh(accessible):
    accessible.clearCache()
    return accessible


def find_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and fresh(app).name == "odpornik":
            return app
    return None


def centre(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def window_named(app, title):
    for window in fresh(app):
        if window is not None and fresh(window).name == title:
            return window
    return None


def descendant(root, test):
    return pyatspi.findDescendant(fresh(root), test)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                            capture_output=True, timeout=5)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else ""


def clear_clipboard():
    # xclip stays in the background until another client takes the selection;
    # it may take it only after it has returned.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=b"-", check=True,
                   timeout=5)
    wait_for("the clipboard was not emptied", lambda: clipboard() == "-")


def copied_after(*chord):
    """What the keys copy: the clipboard emptied first, then the chord sent."""
    clear_clipboard()
    keys(*chord)
    send()
    return wait_for("nothing was copied", lambda: (lambda t: t if t != "-" else None)(clipboard()))


MAIN = "  Odpornik"
BAND_COUNT_TABS = ("3 proužky", "4 proužky", "5 proužků", "6 proužků")


class Program:
    def __init__(self, path):
        self.process = subprocess.Popen([path])
        self.app = wait_for("the program never showed up on the accessibility bus", find_program,
                            30)
        self.main = wait_for("no main window", lambda: window_named(self.app, MAIN), 30)
        self.reading = wait_for(
            "no reading line",
            lambda: descendant(self.main, lambda a: a.name.startswith("R=")), 30)
        # The window takes the keys once the window manager has made it active.
        wait_for("the main window never became active",
                 lambda: fresh(self.main).getState().contains(pyatspi.STATE_ACTIVE), 30)

    def end(self):
        ended = self.process.poll()
        if ended is None:
            self.process.terminate()
            self.process.wait(timeout=20)
        else:
            raise Failure("the program ended by itself, exit code %d" % ended)

    def reading_now(self):
        return fresh(self.reading).name

    def tab(self, caption):
        return descendant(self.main, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB
                          and a.name == caption)

    def tab_in_front(self):
        """The band count in front, as its menu item names it: the one item
        of the four that is disabled."""
        if not hasattr(self, "band_count_items"):
            self.band_count_items = [self.menu_item(caption) for caption in BAND_COUNT_TABS]
        for item in self.band_count_items:
            if not fresh(item).getState().contains(pyatspi.STATE_ENABLED):
                return item.name.replace("&", "")
        return None

    def selector(self, band, colour):
        """The colour's radio button in the band's group on the sheet in front."""
        group = descendant(self.main, lambda a: a.name == "%d.proužek" % band
                           and a.childCount > 0 and a.getState().contains(pyatspi.STATE_SHOWING))
        return group and descendant(group, lambda a: a.name == colour)

    def menu_item(self, caption):
        return descendant(self.main, lambda a: a.getRole() in (pyatspi.ROLE_MENU,
                                                               pyatspi.ROLE_MENU_ITEM)
                          and a.name.replace("&", "") == caption)

    def dialog(self, title):
        return window_named(self.app, title)

    def expect_reading(self, expected):
        wait_for(lambda: "the reading line reads %r, expected %r" % (self.reading_now(), expected),
                 lambda: self.reading_now() == expected)
        copied = copied_after("Control_L", "c")
        if copied != expected:
            raise Failure("Ctrl+C copied %r, expected %r" % (copied, expected))


def mapped_window(title):
    """The mapped window with that title, by its _NET_WM_NAME."""
    net_wm_name = SCREEN.intern_atom("_NET_WM_NAME")
    utf8 = SCREEN.intern_atom("UTF8_STRING")

    def find(window):
        name = window.get_full_property(net_wm_name, utf8)
        if name and name.value.decode("utf-8") == title and \
                window.get_attributes().map_state == X.IsViewable:
            return window
        for child in window.query_tree().children:
            found = find(child)
            if found:
                return found
        return None
    return wait_for("no window %r on the screen" % title, lambda: find(SCREEN.screen().root))


def client_origin(window):
    """The top-left corner of a window's client area on the screen."""
    origin = window.translate_coords(SCREEN.screen().root, 0, 0)
    return -origin.x, -origin.y


def ask_to_close(window):
    """What the window manager sends for a click on the close box."""
    protocols = SCREEN.intern_atom("WM_PROTOCOLS")
    delete = SCREEN.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocolevent.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    send()
