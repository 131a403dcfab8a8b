#!/usr/bin/python3
"""The desktop entry and the running window agree on who the window is, on
X11: the window's WM_CLASS class is the entry's StartupWMClass whether the
program was started by its own file or by the `stelvaro` link on the PATH.
(On Wayland the app id is checked by wayland_e2e.py.)

Usage: /usr/bin/python3 desktop_identity_e2e.py PATH/TO/Stelvaro PATH/TO/org.stelvaro.Stelvaro.desktop
Needs xvfb, xdotool and x11-utils.
"""

import configparser
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (the X server and polling helpers)


def wm_class(x, program):
    """Starts the program, reads its window's WM_CLASS (instance, class), stops it."""
    env = dict(x.env, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=harness.die_with_parent)
    try:
        windows = harness.poll(lambda: x.find_windows("^" + re.escape(harness.TITLE) + "$"), harness.STARTUP_TIMEOUT)
        if not windows:
            raise harness.Fatal(f"the window of {program} did not appear")
        out = x.run("xprop", "-id", windows[0], "WM_CLASS")
        return tuple(re.findall(r'"([^"]*)"', out))
    finally:
        harness.stop_process(proc, "Stelvaro")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(sys.argv[2], encoding="utf-8")
    wanted = entry["Desktop Entry"].get("StartupWMClass")

    checks = harness.Checks()
    xvfb = None
    with tempfile.TemporaryDirectory(prefix="stelvaro-identity-") as directory:
        link = os.path.join(directory, "stelvaro")  # as /usr/bin/stelvaro leads to the program
        os.symlink(program, link)
        try:
            xvfb, display = harness.start_xvfb()
            x = harness.X(display)
            checks.check("the desktop entry names a StartupWMClass", bool(wanted))
            for started_as in (program, link):
                name = os.path.basename(started_as)
                got = wm_class(x, started_as)
                checks.check(f"started as {name!r}, the window's WM_CLASS class is the entry's {wanted!r}",
                             len(got) == 2 and got[1] == wanted, f"WM_CLASS {got}")
                checks.check(f"started as {name!r}, the instance name is the name it was started by",
                             len(got) == 2 and got[0] == name, f"WM_CLASS {got}")
        except Exception as error:
            checks.stopped(error)
        finally:
            harness.stop_process(xvfb, "Xvfb")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
