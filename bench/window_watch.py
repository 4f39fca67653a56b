"""Prints, the moment the X server tells, each top-level window that is mapped and each new title.

One line an event, with the wall clock in nanoseconds (the clock of `date +%s%N`):
    map ID WIDTH HEIGHT NS
    name ID NS TITLE
The installation benchmark reads these instead of polling the screen, so that a page is seen when
it is mapped, not when the next poll comes round, and no poll competes with the program drawing.
Runs until the display ends.
"""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.error import ConnectionClosedError

screen = display.Display()
# A window may be gone by the time it is asked about; that is not an error here.
screen.set_error_handler(lambda *_: None)
net_wm_name = screen.intern_atom("_NET_WM_NAME")
utf8 = screen.intern_atom("UTF8_STRING")
root = screen.screen().root


def follow(window):
    window.change_attributes(event_mask=X.PropertyChangeMask)


def title(window):
    prop = window.get_full_property(net_wm_name, utf8) or window.get_full_property(Xatom.WM_NAME, 0)
    if not prop:
        return ""
    value = prop.value
    return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


root.change_attributes(event_mask=X.SubstructureNotifyMask)
for child in root.query_tree().children:
    follow(child)
screen.flush()
say("ready")

try:
    while True:
        event = screen.next_event()
        now = time.time_ns()
        if event.type == X.CreateNotify:
            follow(event.window)
            screen.flush()
        elif event.type == X.MapNotify and event.event == root:
            geometry = event.window.get_geometry()
            if geometry:
                say(f"map {event.window.id} {geometry.width} {geometry.height} {now}")
        elif event.type == X.PropertyNotify and event.atom in (net_wm_name, Xatom.WM_NAME):
            say(f"name {event.window.id} {now} {title(event.window)}")
except ConnectionClosedError:
    pass
