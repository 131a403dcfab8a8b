#!/usr/bin/env python3
"""The layers hold: the number engine (numeric/) includes nothing but the
standard library; the calculations (calc/), the system's settings
(platform/), the window's rules (form/) and the command line (cli/) include
no toolkit and no window system, and each only the layers below it; no front
end (qt/, win32/, web/) includes another.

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
# The project's own folders each layer below the front ends may include from.
BELOW = {
    "numeric": {"numeric"},
    "calc": {"calc", "numeric"},
    "platform": {"platform", "calc"},
    "form": {"form", "calc", "numeric"},
    "cli": {"cli", "calc", "numeric", "platform"},
}
PROJECT_FOLDERS = {*BELOW, *FRONT_ENDS, "banner", "tests"}
# A header of the C++ standard library: one plain name (<cstdint>, <optional>).
STANDARD_HEADER = re.compile(r"^[a-z_]+$")


def problems(root):
    found = []
    for folder in (*BELOW, *FRONT_ENDS):
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
                where = f"{path.relative_to(root)} includes {header}"
                other = header.split("/", 1)[0] if "/" in header else None
                if folder in FRONT_ENDS:
                    if other in FRONT_ENDS and other != folder:
                        found.append(f"{where}: a front end reaches into another")
                elif other in PROJECT_FOLDERS and other not in BELOW[folder]:
                    found.append(f"{where}: {folder}/ may include only from {', '.join(sorted(BELOW[folder]))}")
                elif folder == "numeric" and other is None and not STANDARD_HEADER.match(header):
                    found.append(f"{where}: the number engine depends on nothing but the standard library")
                elif WINDOW_HEADERS.match(header):
                    if header == "windows.h" and SYSTEM_FILES.search(path.name):
                        continue  # the system's own calls, not its windows
                    found.append(f"{where}: below the front ends, no toolkit or window system")
    return found


def rule_catches_a_broken_tree():
    """A small tree with one fault of each kind, and two allowed includes: the
    check must name the five faults."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in (("form/rule.h", "#include <QWidget>\n"), ("qt/t_form1.cpp", '#include "win32/t_form1.h"\n'),
                           ("cli/system_io_windows.cpp", "#include <windows.h>\n"),
                           ("numeric/extended.h", '#include <cstdint>\n#include "calc/errors.h"\n'),
                           ("numeric/text_to_number.cpp", "#include <locale.h>\n"),
                           ("calc/nutrition.cpp", '#include "numeric/extended.h"\n#include "form/form_view.h"\n')):
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        return len(problems(root)) == 5


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not rule_catches_a_broken_tree():
        print("the check misses a fault in a tree made to have five")
        return 1
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    print(f"{len(found)} layering problem(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
