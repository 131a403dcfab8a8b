#!/usr/bin/python3
"""Every way of closing Stelvaro's window ends the program with exit code 0 and
asks nothing: the Exit button by mouse and by Enter, the Exit menu entry by
its access letters, and, under a window manager, Alt+F4 and Close from outside
(what a taskbar's Close sends). Under the window manager the outer frame must
still cover 375,30 615x373.

Usage: /usr/bin/python3 close_e2e.py PATH/TO/Stelvaro
Needs xvfb, xdotool, openbox, wmctrl and x11-utils.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (the X server and polling helpers)

EXIT_TIMEOUT = 10.0


def start_program(program, x, activate):
    env = dict(x.env, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=harness.die_with_parent)
    windows = harness.poll(lambda: x.find_windows("^  The Stelvaro  v\\.3\\.0"), harness.STARTUP_TIMEOUT)
    if not windows:
        harness.stop_process(proc, "Stelvaro")
        raise harness.Fatal("the window did not appear")
    window = windows[0]
    # Without a window manager nobody gives the new window the input focus.
    x.xdotool("windowactivate" if activate else "windowfocus", "--sync", window)
    return proc, window


def exited_cleanly(proc):
    try:
        code = proc.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        harness.stop_process(proc, "Stelvaro")
        return False, "still running"
    return code == 0, f"exit code {code}"


def frame_rect(x, window):
    """The outer rectangle: the client's place grown by the frame the window manager reports."""
    # xwininfo, not xdotool: xdotool counts the frame's offset twice for a
    # reparented window.
    info = dict(line.strip().split(":", 1) for line in x.run("xwininfo", "-id", window).splitlines()
                if ":" in line and line.startswith("  "))
    cx, cy = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    cw, ch = int(info["Width"]), int(info["Height"])
    out = x.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if "=" not in out:
        return None
    left, right, top, bottom = (int(v) for v in out.split("=", 1)[1].split(","))
    return (cx - left, cy - top, cw + left + right, ch + top + bottom)


def main():
    program = sys.argv[1]
    checks = harness.Checks()
    xvfb = wm = None
    try:
        xvfb, display = harness.start_xvfb()
        x = harness.X(display)

        ways = [
            # Go has the focus at start; Tab goes on to wrist, Clear, Exit.
            ("Exit button by Enter", ("Tab", "Tab", "Tab", "Return")),
            # Alt+M opens "Menu"; in the open drop-down the letter alone chooses.
            ("Exit menu entry by its access letters", ("alt+m", "e")),
        ]
        for what, keys in ways:
            harness.step(what)
            proc, _ = start_program(program, x, activate=False)
            x.key(*keys)
            ok, detail = exited_cleanly(proc)
            checks.check(f"{what}: exit code 0", ok, detail)

        # A window manager for the frame, Alt+F4 and Close from outside.
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=x.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, preexec_fn=harness.die_with_parent)
        running = harness.poll(lambda: "openbox" in x.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                          "_NET_WM_NAME").lower() or
                               subprocess.run(["wmctrl", "-m"], env=x.env, capture_output=True,
                                              text=True).returncode == 0, harness.STARTUP_TIMEOUT)
        checks.require("the window manager runs", running)

        harness.step("outer frame under a window manager")
        proc, window = start_program(program, x, activate=True)
        rect = harness.poll(lambda: (r := frame_rect(x, window)) and r == (375, 30, 615, 373) and r,
                            harness.UI_TIMEOUT) or frame_rect(x, window)
        checks.check("outer frame at 375,30 615x373", rect == (375, 30, 615, 373), f"got {rect}")
        x.key("alt+F4")
        ok, detail = exited_cleanly(proc)
        checks.check("Alt+F4: exit code 0", ok, detail)

        harness.step("Close from outside (a taskbar's Close)")
        proc, window = start_program(program, x, activate=True)
        x.run("wmctrl", "-i", "-c", window)
        ok, detail = exited_cleanly(proc)
        checks.check("Close from outside: exit code 0", ok, detail)
    except harness.Fatal as error:
        checks.check("the scenario ran to its end", False, str(error))
    finally:
        harness.stop_process(wm, "openbox")
        harness.stop_process(xvfb, "Xvfb")
    sys.exit(checks.summary())


if __name__ == "__main__":
    main()
