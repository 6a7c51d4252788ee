#!/usr/bin/env python3
"""Writes down every place the top-level windows of an X display take, as
the X server tells of them, from before a program starts: where each window
was made, each move, each mapping and unmapping. Under a reparenting window
manager the top-level windows are its frames; without one, the programs'
own windows.

    window-places.py LOG

Runs until it is ended. LOG gets "ready" once the watch is on, then a line
per event: "create|configure ID X Y", "map|unmap ID". The events come in the
order the server made them, however late this reads them, so the place a
window had the moment it became viewable is exact (see window-places.sh).
"""
import sys

from Xlib import X, display


def main():
    connection = display.Display()
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    with open(sys.argv[1], "w", buffering=1) as log:
        print("ready", file=log)
        while True:
            event = connection.next_event()
            if event.type == X.CreateNotify:
                print(f"create {event.window.id} {event.x} {event.y}", file=log)
            elif event.type == X.ConfigureNotify:
                print(f"configure {event.window.id} {event.x} {event.y}", file=log)
            elif event.type == X.MapNotify:
                print(f"map {event.window.id}", file=log)
            elif event.type == X.UnmapNotify:
                print(f"unmap {event.window.id}", file=log)


if __name__ == "__main__":
    main()
