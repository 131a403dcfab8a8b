#!/usr/bin/python3
"""Stelvaro under a window manager (openbox) on a 1920x1080 screen: with the
toolkit's scale factor at 2 the whole frame, title-bar buttons included, still
opens on the screen, moved the least from its designed place; and the error box
asks the window manager for no minimise and no maximise button.

Usage: /usr/bin/python3 frame_e2e.py PATH/TO/Stelvaro
Needs xvfb, xdotool, openbox, wmctrl and x11-utils.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (the X server and polling helpers)
from close_e2e import frame_rect  # noqa: E402

SCREEN = (1920, 1080)
TITLE_REGEX = "^  The Stelvaro  v\\.3\\.0"

# _MOTIF_WM_HINTS: flags, functions, decorations; the bits a box must not ask for.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x08, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def start_program(program, x, extra_env):
    env = dict(x.env, LC_ALL="C.UTF-8", **extra_env)
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=harness.die_with_parent)
    windows = harness.poll(lambda: x.find_windows(TITLE_REGEX), harness.STARTUP_TIMEOUT)
    if not windows:
        harness.stop_process(proc, "Stelvaro")
        raise harness.Fatal("the window did not appear")
    x.xdotool("windowactivate", "--sync", windows[0])
    return proc, windows[0]


def motif_hints(x, window):
    out = x.run("xprop", "-id", window, "_MOTIF_WM_HINTS")
    if "=" not in out:
        return None
    return [int(v, 16) for v in out.split("=", 1)[1].split(",")]


def main():
    program = sys.argv[1]
    checks = harness.Checks()
    xvfb = wm = proc = None
    try:
        xvfb, display = harness.start_xvfb(f"{SCREEN[0]}x{SCREEN[1]}x24")
        x = harness.X(display)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=x.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, preexec_fn=harness.die_with_parent)
        running = harness.poll(lambda: subprocess.run(["wmctrl", "-m"], env=x.env, capture_output=True,
                                                      text=True).returncode == 0, harness.STARTUP_TIMEOUT)
        checks.require("the window manager runs", running)

        harness.step("QT_SCALE_FACTOR=2: the designed place, 375,30 615x373, is 750,60 1230x746 on the screen")
        proc, window = start_program(program, x, {"QT_SCALE_FACTOR": "2"})
        # Moved the least: the right edge on the screen's, the top where designed.
        # Each edge to within one of the toolkit's pixels: the window manager's
        # frame may be an odd number of screen pixels wide.
        want = (SCREEN[0] - 1230, 60, SCREEN[0], 60 + 746)

        def edges():
            r = frame_rect(x, window)
            return r and (r[0], r[1], r[0] + r[2], r[1] + r[3])

        def placed(e):
            return e and all(abs(a - b) <= 2 for a, b in zip(e, want)) and e[0] >= 0 and e[1] >= 0 \
                and e[2] <= SCREEN[0] and e[3] <= SCREEN[1]

        got = harness.poll(lambda: (e := edges()) and placed(e) and e, harness.UI_TIMEOUT) or edges()
        checks.check(f"the outer frame lies wholly on the screen, its edges at {want}", placed(got),
                     f"edges at {got}")

        harness.step("the error box (Go with every field empty)")
        x.key("Return")  # Go has the focus at start
        boxes = harness.poll(lambda: [w for w in x.find_windows("^Stelvaro$") if w != window],
                             harness.UI_TIMEOUT)
        checks.require("the error box shows", bool(boxes))
        box = boxes[0]
        hints = harness.poll(lambda: motif_hints(x, box), harness.UI_TIMEOUT)
        checks.require("the box states its frame to the window manager", hints is not None)
        flags, functions, decorations = hints[:3]
        checks.check("it offers neither minimise nor maximise",
                     flags & MWM_HINTS_FUNCTIONS and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
                     f"_MOTIF_WM_HINTS {hints}")
        checks.check("it asks for neither button",
                     flags & MWM_HINTS_DECORATIONS and not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
                     f"_MOTIF_WM_HINTS {hints}")
        allowed = x.run("xprop", "-id", box, "_NET_WM_ALLOWED_ACTIONS")
        checks.check("the window manager allows it no maximising", "MAXIMIZE" not in allowed, allowed.strip())
        box_type = x.run("xprop", "-id", box, "_NET_WM_WINDOW_TYPE")
        checks.check("it is a dialog", "_NET_WM_WINDOW_TYPE_DIALOG" in box_type, box_type.strip())
        x.key("Return")  # OK
        checks.check("OK closes it", harness.poll(lambda: box not in x.find_windows("^Stelvaro$"),
                                                   harness.UI_TIMEOUT))
    except harness.Fatal as error:
        checks.stopped(error)
    finally:
        harness.stop_process(proc, "Stelvaro")
        harness.stop_process(wm, "openbox")
        harness.stop_process(xvfb, "Xvfb")
    sys.exit(checks.summary())


if __name__ == "__main__":
    main()
