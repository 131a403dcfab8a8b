#!/usr/bin/env python3
"""The layers hold: the core (calc/), the window's rules (form/) and the
command line (cli/) include no toolkit and no window system, and no front end
(qt/, win32/) includes another.

Usage: layering_test.py SOURCE_DIR
"""

import pathlib
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
FRONT_ENDS = ("qt", "win32", "web")
# Headers that belong to a toolkit or a window system.
WINDOW_HEADERS = re.compile(
    r"^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|windows\.h|winuser\.h|wingdi\.h|commctrl\.h|shellapi\.h|shlobj\.h|"
    r"X11/.*|xcb/.*|wayland-.*|gtk/.*|emscripten(/.*|\.h)|jpeglib\.h)$")
# The system calls that the command line and the locale read make on Windows
# live in files of their own, named so.
SYSTEM_FILES = re.compile(r"_windows\.cpp$")


def problems(root):
    found = []
    for folder in ("calc", "form", "cli", *FRONT_ENDS):
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                where = f"{path.relative_to(root)} includes {header}"
                if folder in FRONT_ENDS:
                    other = header.split("/", 1)[0]
                    if other in FRONT_ENDS and other != folder:
                        found.append(f"{where}: a front end reaches into another")
                elif WINDOW_HEADERS.match(header):
                    if header == "windows.h" and SYSTEM_FILES.search(path.name):
                        continue  # the system's own calls, not its windows
                    found.append(f"{where}: below the front ends, no toolkit or window system")
    return found


def rule_catches_a_broken_tree():
    """A small tree with one fault of each kind: the check must name both."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in (("form/rule.h", "#include <QWidget>\n"), ("qt/t_form1.cpp", '#include "win32/t_form1.h"\n'),
                           ("cli/system_io_windows.cpp", "#include <windows.h>\n")):
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return len(problems(root)) == 2


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not rule_catches_a_broken_tree():
        print("the check misses a fault in a tree made to have two")
        return 1
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    print(f"{len(found)} layering problem(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
