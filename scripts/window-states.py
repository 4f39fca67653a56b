"""The one answer of a window manager that Wine waits for, on a display that runs none.

Wine hides a window of its own only after a window manager has marked it as shown (the WM_STATE
property), and waits up to 2 s for that mark: on a bare Xvfb, every page change and every closed
box would keep the old window on screen that long and lose the presses meanwhile. This marks each
top-level window as shown when it is mapped and as withdrawn when it is unmapped, and does nothing
else: no frames, no placing, no restacking, so the windows stack exactly as Wine stacks them (a
real window manager keeps Wine's unmanaged popups, the pages' text boxes, above the leave box).
Runs until the display ends.
"""
from Xlib import X, display
from Xlib.error import ConnectionClosedError

NORMAL_STATE, WITHDRAWN_STATE = 1, 0

screen = display.Display()
# A window may be gone by the time it is marked; that is not an error here.
screen.set_error_handler(lambda *_: None)
wm_state = screen.intern_atom("WM_STATE")
screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
screen.flush()

try:
    while True:
        event = screen.next_event()
        if event.type == X.MapNotify and not event.override:
            state = NORMAL_STATE
        elif event.type == X.UnmapNotify:
            state = WITHDRAWN_STATE
        else:
            continue
        event.window.change_property(wm_state, wm_state, 32, [state, X.NONE])
        screen.flush()
except ConnectionClosedError:
    pass
