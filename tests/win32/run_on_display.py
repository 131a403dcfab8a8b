#!/usr/bin/env python3
"""Runs one Windows program under Wine with a display: an Xvfb and a Wine
prefix of its own, both stopped whatever the program gives; exits with the
program's exit code.

Usage: run_on_display.py PROGRAM.exe [ARGS...]
"""

import importlib.util
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import harness  # noqa: E402

# The Wine prefix of this folder's end-to-end test (the Qt one's folder holds
# a module of the same name).
_spec = importlib.util.spec_from_file_location("windows_window_e2e", os.path.join(HERE, "window_e2e.py"))
windows_window_e2e = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(windows_window_e2e)
WinePrefix = windows_window_e2e.WinePrefix


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    xvfb = prefix = None
    try:
        xvfb, display = harness.start_xvfb()
        prefix = WinePrefix(display)
        prefix.start()
        result = subprocess.run(["wine", *sys.argv[1:]], env=prefix.env, stdin=subprocess.DEVNULL, timeout=540)
        return result.returncode
    finally:
        if prefix is not None:
            prefix.stop()
        if xvfb is not None:
            harness.stop_process(xvfb, "Xvfb")


if __name__ == "__main__":
    sys.exit(main())
