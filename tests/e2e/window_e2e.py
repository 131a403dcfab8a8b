#!/usr/bin/python3
"""Stelvaro's window end to end: a real X server, real input, results read back
through the accessibility interface the way a screen reader reads them.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 window_e2e.py PATH/TO/Stelvaro OUTPUT_DIR

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb, xdotool and
imagemagick. Leaves OUTPUT_DIR/window_at_start.png, window_before_go.png,
window_after_go.png and window_after_clear.png.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (  # noqa: E402
    EMPTY_BODY, EMPTY_NUTRITION, EXPECTED_BODY, EXPECTED_NUTRITION, SILVER, STARTUP_TIMEOUT, TITLE,
    UI_TIMEOUT, Checks, Fatal, X, describe, die_with_parent, enable_accessibility, expect_lines,
    find_program_ui, patch_colours, poll, program_and_output, program_command, rgb_pixels,
    start_xvfb, step, stop_process, wait_lines, wait_value)

EXPECTED_GEOMETRY = (375, 30, 615, 373)
BAD_WRIST_MESSAGE = "'\u2068abc\u2069' is not a valid floating point value."

# Where the form puts what the pixel checks look at, in client coordinates
# (x, y, width, height); the client area starts below the menu bar.
PANEL1 = "Пропорции тела"
PANEL2 = "Питание на день"
PANEL_RECTS = {
    PANEL1: (0, 88, 281, 153),
    PANEL2: (0, 240, 281, 81),  # over Panel1's bottom row
    "Ваш образ жизни": (288, 96, 297, 41),
    "Как набираете вес:": (288, 152, 297, 41),
    "Чего хотит добиться:": (288, 208, 297, 41),
}
OPTION_PANELS = ("Ваш образ жизни", "Как набираете вес:", "Чего хотит добиться:")
OPTION_FREE_ROWS = (range(2, 8), range(25, 39))  # panel rows above and below the options
PANEL1_INSIDE = (4, 235)  # left of the result lines and below the last one
PLAIN_WINDOW = (250, 40)  # no control there
# The first result line's top row lies on Panel1's inner bevel line.
LABEL3_X, LABEL3_ROW, LABEL3_HEIGHT = 9, 89, 13
EMPTY_LABEL_WIDTH = 3
# The hidden one-pixel-wide factor field shows as a sliver over Panel1.
SLIVER_X, SLIVER_ROWS = 272, range(216, 237)
PICTURE = (280, 0, 309, 76)  # top-left in the 313x81 banner control
BANNER_STRIPS = ((589, 0, 4, 81), (280, 76, 313, 5))  # right of and below the picture
# The group captions' top rows, under the bottom bevel of the panel above them.
CAPTION_TOPS = ((296, 136, 5, 1), (296, 192, 5, 1))

# Left alone, the program must not keep the processor busy.
IDLE_SECONDS = 2.0
IDLE_TICKS = 2


def is_light_yellow(rgb):
    r, g, b = rgb
    return r >= 230 and g >= 230 and b <= r - 20


# --- the scenario -------------------------------------------------------------

def scenario(checks, program, out_dir, x, program_env):
    import pyatspi

    step(f"starting {program} on {x.display}")
    proc = subprocess.Popen(program_command(program), env=program_env, preexec_fn=die_with_parent)
    try:
        run_program(checks, pyatspi, proc, out_dir, x)
    finally:
        stop_process(proc, "Stelvaro")
    return proc


class Window:
    """The program's main window as the scenario drives it: its controls found
    over AT-SPI, clicked and typed into with real input from xdotool."""

    def __init__(self, checks, pyatspi, x, ui, xid, rect):
        self.checks = checks
        self.at = pyatspi
        self.x = x
        self.ui = ui
        self.xid = xid  # the X window
        self.rect = rect  # its outer frame on the screen
        self.wrist = ui.find(pyatspi.ROLE_TEXT, "Ваш обхват запястья:")
        self.weight = ui.find(pyatspi.ROLE_TEXT, "Ваш вес в кг")
        self.go = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! ")
        self.clear = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Clear")
        self.exit_button = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Exit")
        self.options = {name: ui.find(pyatspi.ROLE_RADIO_BUTTON, name)
                        for name in ("Активный", "Нормально", "Сбросить")}

    def has_state_soon(self, acc, state):
        return poll(lambda: self.ui.has_state(acc, state), UI_TIMEOUT)

    def focused_soon(self, acc):
        return self.has_state_soon(acc, self.at.STATE_FOCUSED)

    def click(self, acc):
        self.x.click_at(*self.ui.centre(acc))

    def replace_text(self, field, text):
        self.click(field)
        self.focused_soon(field)
        self.x.key("ctrl+a")
        self.x.type(text)
        shown = poll(lambda: self.ui.text_of(field) == text and text, UI_TIMEOUT)
        self.checks.require(f"typed {text!r} shows in the {field.name!r} field", shown,
                            f"field shows {self.ui.text_of(field)!r}")

    def fill_in_measurements(self):
        self.replace_text(self.wrist, "17")
        self.replace_text(self.weight, "80")

    def screenshot(self, path):
        self.x.screenshot(path, self.rect)


def run_program(checks, pyatspi, proc, out_dir, x):
    window = open_window(checks, pyatspi, proc, x)
    check_start(checks, window, proc)
    window.screenshot(os.path.join(out_dir, "window_at_start.png"))
    origin, shots = go_with_the_mouse(checks, window, out_dir)
    clear_and_check_client_pixels(checks, window, out_dir, origin, shots)
    go_from_the_keyboard(checks, window)
    go_with_a_bad_wrist(checks, window)
    exit_with_the_button(checks, window, proc)


def open_window(checks, pyatspi, proc, x):
    """Waits for the main window on the screen and over AT-SPI."""
    title_regex = "^" + re.escape(TITLE) + "$"
    try:
        windows = x.xdotool("search", "--sync", "--onlyvisible", "--name", title_regex,
                            timeout=STARTUP_TIMEOUT).split()
    except subprocess.TimeoutExpired:
        windows = []
    checks.require("the main window appears", len(windows) == 1, f"windows: {windows}")

    geometry = x.geometry(windows[0])
    checks.check("the window stands at 375,30 with outer size 615x373",
                 geometry == EXPECTED_GEOMETRY, f"geometry {geometry}")

    ui = poll(lambda: find_program_ui(pyatspi, proc.pid), STARTUP_TIMEOUT)
    checks.require("the program's window shows up over AT-SPI", ui is not None)
    return Window(checks, pyatspi, x, ui, windows[0], geometry)


def check_start(checks, window, proc):
    ui = window.ui
    # With no window manager nobody hands a new window the input focus; do
    # what one would, then see where the focus stands inside the window.
    window.x.xdotool("windowfocus", "--sync", window.xid)
    checks.check("at start the Go button has the keyboard focus", window.focused_soon(window.go))
    checks.check("at start the twelve result lines are empty",
                 ui.lines() == (EMPTY_BODY, EMPTY_NUTRITION), describe(ui.lines(), EMPTY_BODY,
                                                                      EMPTY_NUTRITION))
    check_idle(checks, proc)


def go_with_the_mouse(checks, window, out_dir):
    """Fills in, chooses and presses Go with the mouse, and checks the lines
    and the screenshot. Returns the client area's origin in the screenshots and
    the screenshots before and after Go, each with label3's (client x, width)."""
    ui = window.ui
    step("the full calculation with the mouse")
    window.fill_in_measurements()
    for name, button in window.options.items():
        window.click(button)
        checks.check(f"clicking {name!r} checks it",
                     window.has_state_soon(button, window.at.STATE_CHECKED))

    origin = client_origin(checks, ui, window.rect)
    label3 = ui.result_panels()[0][0]
    # The panel before any result, to tell drawn text from a blank panel later.
    blank_shot = os.path.join(out_dir, "window_before_go.png")
    window.screenshot(blank_shot)

    window.click(window.go)
    got = wait_lines(ui, EXPECTED_BODY, EXPECTED_NUTRITION)
    checks.check("Go fills the eight body lines", got[0] == EXPECTED_BODY,
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))
    checks.check("Go fills the four nutrition lines", got[1] == EXPECTED_NUTRITION,
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))

    step("screenshot after Go")
    shot = os.path.join(out_dir, "window_after_go.png")
    window.screenshot(shot)
    check_screenshot(checks, ui, blank_shot, shot, window.rect)
    lx, _, lw, _ = ui.extents(label3)
    label3_after_go = (lx - window.rect[0] - origin[0], lw)
    return origin, [(Shot("before Go", blank_shot, origin), (LABEL3_X, EMPTY_LABEL_WIDTH)),
                    (Shot("after Go", shot, origin), label3_after_go)]


def clear_and_check_client_pixels(checks, window, out_dir, origin, shots):
    """Clear, then the pixel checks over the screenshots before Go, after Go
    (shots) and after Clear."""
    step("Clear")
    window.click(window.clear)
    expect_lines(checks, window.ui, "Clear empties the twelve lines", EMPTY_BODY, EMPTY_NUTRITION)
    # The lines are gone over AT-SPI; the repaint may still be on its way.
    clear_shot = os.path.join(out_dir, "window_after_clear.png")
    after_clear = poll(lambda: blank_panels(window.x, clear_shot, window.rect, origin), UI_TIMEOUT)
    step("pixels of the client area")
    check_client_pixels(checks, shots + [
        (after_clear or Shot("after Clear", clear_shot, origin), (LABEL3_X, EMPTY_LABEL_WIDTH)),
    ])


def go_from_the_keyboard(checks, window):
    ui = window.ui
    step("Shift+Enter, then Enter, on the Go button reached by keyboard")
    window.fill_in_measurements()
    window.click(window.wrist)
    window.focused_soon(window.wrist)
    window.x.key("shift+Tab")
    checks.require("Shift+Tab from the wrist field moves the focus to Go", window.focused_soon(window.go))
    window.x.key("shift+Return")
    expect_lines(checks, ui, "Shift+Enter fills the eight body lines only", EXPECTED_BODY, EMPTY_NUTRITION)
    window.x.key("Return")
    expect_lines(checks, ui, "Enter on the Go button fills all twelve lines", EXPECTED_BODY, EXPECTED_NUTRITION)


def go_with_a_bad_wrist(checks, window):
    """A wrist that is no number: one message box, closed by Enter, the focus
    back where it was, from Go and from the menu; and Go works on afterwards."""
    ui = window.ui
    step("a wrist that is no number")
    # Cleared first, so that the later recovery shows as lines filled anew.
    window.click(window.clear)
    wait_lines(ui, EMPTY_BODY, EMPTY_NUTRITION)
    window.replace_text(window.weight, "80")
    window.replace_text(window.wrist, "abc")
    window.click(window.go)
    boxes = poll(ui.dialogs, UI_TIMEOUT)
    checks.require("Go with wrist 'abc' opens one message box", len(boxes) == 1,
                   f"dialogs: {[(b.getRoleName(), b.name) for b in boxes]}")
    check_message_box(checks, window, boxes[0])
    window.x.key("Return")
    checks.require("Enter closes the message box",
                   poll(lambda: not ui.dialogs() and not window.x.find_windows("^Stelvaro$"),
                        UI_TIMEOUT))
    checks.check("the focus is back on Go, which had it", window.focused_soon(window.go))

    # The menu's Go, by its letters, while a field has the focus: after the
    # box the focus is back in that field.
    for field in (window.weight, window.wrist):
        window.click(field)
        window.focused_soon(field)
        window.x.key("alt+m")
        window.x.key("g")
        checks.require(f"Menu, Go from the {field.name!r} field opens the message box",
                       poll(lambda: len(ui.dialogs()) == 1, UI_TIMEOUT))
        window.x.key("Return")
        checks.require("Enter closes it", poll(lambda: not ui.dialogs(), UI_TIMEOUT))
        checks.check(f"the focus is back in the {field.name!r} field", window.focused_soon(field))

    window.replace_text(window.wrist, "17")
    window.click(window.go)
    expect_lines(checks, ui, "after the error Go works on with a good wrist", EXPECTED_BODY, EXPECTED_NUTRITION)


def check_message_box(checks, window, box):
    ui = window.ui
    checks.check("the message box is captioned 'Stelvaro' on screen and over AT-SPI",
                 poll(lambda: window.x.find_windows("^Stelvaro$"), UI_TIMEOUT) and box.name == "Stelvaro",
                 f"accessible name {box.name!r}")

    def box_texts():
        return [acc.name for acc in ui.walk(box)
                if acc.getRole() == window.at.ROLE_LABEL and acc.name]

    texts = wait_value(box_texts, [BAD_WRIST_MESSAGE])
    checks.check("the message box says the wrist text is no number",
                 texts == [BAD_WRIST_MESSAGE], f"labels in the box: {texts}")
    checks.check("the message box has an OK button",
                 any(acc.getRole() == window.at.ROLE_PUSH_BUTTON and acc.name == "OK"
                     for acc in ui.walk(box)))


def exit_with_the_button(checks, window, proc):
    step("Exit")
    window.click(window.exit_button)
    try:
        code = proc.wait(timeout=UI_TIMEOUT)
    except subprocess.TimeoutExpired:
        code = None
    checks.check("Exit ends the program with exit code 0", code == 0, f"exit code {code}")


def check_screenshot(checks, ui, blank_shot, shot, window_rect):
    wx, wy, _, _ = window_rect
    image = rgb_pixels(shot)
    blank = rgb_pixels(blank_shot)
    checks.check("the screenshot is the window's size",
                 image[:2] == window_rect[2:], f"size {image[:2]}")

    upper, lower = ui.result_panels()
    for name, labels in (("upper", upper), ("lower", lower)):
        px, py, pw, ph = ui.extents(labels[0].parent)
        boxes = [ui.extents(label) for label in labels]
        # Right of the longest line, inside the 2-pixel bevel: nothing drawn there.
        # (Kept narrow: the one-pixel-wide factor field stands near the upper
        # panel's right edge.)
        free_x = max(bx + bw for bx, _, bw, _ in boxes) + 4
        free_w = min(16, px + pw - 4 - free_x)
        free = patch_colours(image, free_x - wx, py + 4 - wy, free_w, ph - 8)
        checks.check(f"the {name} panel's free area is one light yellow",
                     free_w > 0 and len(free) == 1 and is_light_yellow(next(iter(free))),
                     f"{free_w} px wide, colours {sorted(free)[:5]}")
        # The first line's band: blank before Go, text drawn after it. The upper
        # panel's first line starts inside the bevel, so clip to the interior.
        lx, ly, lw, lh = boxes[0]
        top = max(ly, py + 2)
        before = patch_colours(blank, lx - wx, top - wy, lw, ly + lh - top)
        after = patch_colours(image, lx - wx, top - wy, lw, ly + lh - top)
        checks.check(f"the {name} panel's first line is drawn after Go, blank before",
                     before == free and len(after) > 2 and any(sum(c) < 200 for c in after),
                     f"before {sorted(before)[:3]}, after {len(after)} colours")


# --- pixels of the client area ---------------------------------------------------

class Shot:
    """A screenshot of the window, addressed in client coordinates."""

    def __init__(self, name, path, origin):
        self.name = name
        self.width, self.height, self.raw = rgb_pixels(path)
        self.ox, self.oy = origin

    def at(self, x, y):
        sx, sy = self.ox + x, self.oy + y
        if not (0 <= sx < self.width and 0 <= sy < self.height):
            raise Fatal(f"client pixel {x},{y} lies outside the {self.name} screenshot")
        i = (sy * self.width + sx) * 3
        return tuple(self.raw[i:i + 3])

    def palette(self):
        """The desktop's colours as this screenshot shows them at known spots."""
        x0, y0, w, _ = PANEL_RECTS[PANEL1]
        return {"light": self.at(x0, y0), "dark": self.at(x0 + w - 1, y0),
                "interior": self.at(*PANEL1_INSIDE), "window": self.at(*PLAIN_WINDOW)}


def hex_rgb(rgb):
    return "%02X%02X%02X" % rgb


def faults(shot, expected):
    """The pixels of expected ((x, y, colour) in client coordinates) that the
    screenshot shows otherwise, described."""
    return [f"{shot.name} {x},{y} is {hex_rgb(got)}, not {hex_rgb(want)}"
            for x, y, want in expected if (got := shot.at(x, y)) != want]


def report(checks, what, found):
    more = f" ... ({len(found)} in all)" if len(found) > 6 else ""
    return checks.check(what, not found, "; ".join(found[:6]) + more)


def inside(x, y, rect):
    rx, ry, rw, rh = rect
    return rx <= x < rx + rw and ry <= y < ry + rh


def area(rect, colour):
    rx, ry, rw, rh = rect
    return [(x, y, colour) for y in range(ry, ry + rh) for x in range(rx, rx + rw)]


def bevel(rect, light, dark):
    """A panel's two one-pixel rings: raised outside (light top and left lines,
    dark right and bottom), lowered one pixel in (the colours swapped). In each
    ring the right and bottom lines own the two corners they share with the
    others."""
    x0, y0, w, h = rect
    for inset, top_left, bottom_right in ((0, light, dark), (1, dark, light)):
        left, top, right, bottom = inset, inset, w - 1 - inset, h - 1 - inset
        ring = {(x, y) for x in range(left, right + 1) for y in (top, bottom)}
        ring |= {(x, y) for x in (left, right) for y in range(top, bottom + 1)}
        for x, y in sorted(ring, key=lambda p: (p[1], p[0])):
            yield x0 + x, y0 + y, bottom_right if x == right or y == bottom else top_left


def label3_row(palette, label3):
    """Panel1's inner top bevel line, with label3 lying over part of it."""
    x0, _, w, _ = PANEL_RECTS[PANEL1]
    lx, lw = label3
    return [(x, LABEL3_ROW, palette["interior"] if lx <= x < lx + lw else palette["dark"])
            for x in range(x0 + 1, x0 + w - 2)]


def plain_result_panels(palette):
    """Both result panels' insides in the interior colour, all but the hidden
    field's sliver: how they look with every line empty."""
    for name in (PANEL1, PANEL2):
        x0, y0, w, h = PANEL_RECTS[name]
        for y in range(y0 + 2, y0 + h - 2):
            for x in range(x0 + 2, x0 + w - 2):
                if not (x == SLIVER_X and y in SLIVER_ROWS):
                    yield x, y, palette["interior"]


def blank_panels(x, path, rect, origin):
    """Takes a screenshot; returns it when the result panels show no line."""
    x.screenshot(path, rect)
    shot = Shot("after Clear", path, origin)
    palette = shot.palette()
    blank = not faults(shot, label3_row(palette, (LABEL3_X, EMPTY_LABEL_WIDTH)))
    return shot if blank and not faults(shot, plain_result_panels(palette)) else None


def client_origin(checks, ui, window_rect):
    """The client area's top-left in the window's screenshot, from where AT-SPI
    puts Panel1; the other panels must agree with it."""
    found = {name: ui.extents(ui.find(ui.at.ROLE_FILLER, name)) for name in PANEL_RECTS}
    px, py, _, _ = found[PANEL1]
    cx, cy = px - PANEL_RECTS[PANEL1][0], py - PANEL_RECTS[PANEL1][1]
    wrong = [f"{name} at {got}, want {(cx + r[0], cy + r[1], r[2], r[3])}"
             for name, r in PANEL_RECTS.items()
             if (got := found[name]) != (cx + r[0], cy + r[1], r[2], r[3])]
    checks.check("over AT-SPI the five panels stand where the form puts them", not wrong,
                 "; ".join(wrong))
    return cx - window_rect[0], cy - window_rect[1]


def check_client_pixels(checks, shots):
    """shots: (Shot, label3's (client x, width) when it was taken)."""
    palettes = [(shot, shot.palette()) for shot, _ in shots]

    found = []
    for shot, p in palettes:
        if len({p["light"], p["dark"], p["interior"], p["window"]}) != 4 \
                or sum(p["light"]) <= sum(p["dark"]) or not is_light_yellow(p["interior"]):
            found.append(f"{shot.name}: " + ", ".join(f"{k} {hex_rgb(v)}" for k, v in p.items()))
    report(checks, "light, dark, interior and window colours read at known spots are four, "
                   "light above dark, the interior light yellow", found)

    for name, rect in PANEL_RECTS.items():
        found = []
        for (shot, p), (_, (lx, lw)) in zip(palettes, shots):
            # Panel2 covers Panel1's bottom row; label3 part of its inner top line.
            covers = [PANEL_RECTS[PANEL2], (lx, LABEL3_ROW, lw, LABEL3_HEIGHT)] \
                if name == PANEL1 else []
            found += faults(shot, [(x, y, c) for x, y, c in bevel(rect, p["light"], p["dark"])
                                   if not any(inside(x, y, r) for r in covers)])
        report(checks, f"the {name!r} panel's bevel: raised outside, lowered inside, "
                       "corners included", found)

    found = []
    for shot, _ in palettes:
        for name in OPTION_PANELS:
            x0, y0, w, _ = PANEL_RECTS[name]
            found += faults(shot, [(x, y0 + y, SILVER) for y in (*OPTION_FREE_ROWS[0],
                                                                  *OPTION_FREE_ROWS[1])
                                   for x in range(x0 + 2, x0 + w - 2)])
    report(checks, "the three option panels are silver C0C0C0 inside", found)

    x0, y0, w, _ = PANEL_RECTS[PANEL2]
    found = []
    for shot, p in palettes:
        found += faults(shot, [(x, y0, p["light"]) for x in range(x0, x0 + w - 1)]
                        + [(x0 + w - 1, y0, p["dark"])])
    report(checks, "row 240 is Panel2's top edge over Panel1: light, dark at x=280", found)

    found = []
    spans = []
    for (shot, p), (_, (lx, lw)) in zip(palettes, shots):
        found += faults(shot, label3_row(p, (lx, lw)))
        spans.append(f"{shot.name} x {lx}..{lx + lw - 1}")
    report(checks, "on row 89 label3 hides Panel1's dark inner bevel line just where it lies: "
                   + ", ".join(spans), found)

    found = []
    for shot, p in palettes:
        found += [f"{shot.name} {SLIVER_X},{y} is the interior colour"
                  for y in SLIVER_ROWS if shot.at(SLIVER_X, y) == p["interior"]]
        beside = [(SLIVER_X + dx, y, p["interior"]) for dx in (-1, 1) for y in SLIVER_ROWS]
        ends = [(SLIVER_X, y, p["interior"]) for y in (SLIVER_ROWS.start - 1, SLIVER_ROWS.stop)]
        found += faults(shot, beside + ends)
    report(checks, "the hidden field shows as a 1x21 sliver at 272,216 over Panel1", found)

    found = []
    for shot, p in palettes:
        found += faults(shot, [pixel for strip in BANNER_STRIPS
                               for pixel in area(strip, p["window"])])
        # The picture must reach the strips, or they prove nothing.
        px, py, pw, ph = PICTURE
        edge = [(px + pw - 1, y) for y in range(py, py + ph)]
        edge += [(x, py + ph - 1) for x in range(px, px + pw)]
        found += [f"{shot.name} picture edge {x},{y} is window background"
                  for x, y in edge if shot.at(x, y) == p["window"]]
    report(checks, "beside and below the 309x76 banner picture the 313x81 control shows "
                   "the window background", found)

    found = []
    for shot, p in (palettes[0], palettes[-1]):
        found += faults(shot, plain_result_panels(p))
    report(checks, "before Go and after Clear the result panels are plain interior "
                   "(every label back to 3x13)", found)

    found = []
    for shot, p in palettes:
        found += faults(shot, [pixel for rect in CAPTION_TOPS for pixel in area(rect, p["dark"])])
    report(checks, "the group captions' top rows lie under the dark bottom bevel of the "
                   "panel above", found)


def cpu_ticks(pid):
    """The process's user plus system time so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        # Counted after the command name, which may hold spaces: fields 14
        # and 15 (utime, stime) are the 12th and 13th after it.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def check_idle(checks, proc):
    step(f"leaving the program alone for {IDLE_SECONDS:.0f} s")
    before = cpu_ticks(proc.pid)
    time.sleep(IDLE_SECONDS)  # the interval measured, not a wait for readiness
    used = cpu_ticks(proc.pid) - before
    checks.check(f"left alone, the program uses at most {IDLE_TICKS} clock ticks "
                 f"in {IDLE_SECONDS:.0f} s", used <= IDLE_TICKS,
                 f"used {used} ticks at {os.sysconf('SC_CLK_TCK')} a second")


def main():
    paths = program_and_output(__doc__)
    if paths is None:
        return 2
    program, out_dir = paths
    for tool in ("Xvfb", "xdotool", "import", "convert", "identify", "dbus-send"):
        if shutil.which(tool) is None:
            print(f"missing tool: {tool}", file=sys.stderr)
            return 2

    started = time.monotonic()
    checks = Checks()
    xvfb = None
    runtime_dir = tempfile.mkdtemp(prefix="stelvaro-e2e-")
    try:
        xvfb, display = start_xvfb()
        step(f"Xvfb (pid {xvfb.pid}) ready on {display}")
        checks.require("accessibility is switched on for the session",
                       enable_accessibility(runtime_dir))
        x = X(display)
        program_env = dict(os.environ, DISPLAY=display, LC_ALL="C.UTF-8",
                           QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir)
        # The session flag alone must be enough.
        program_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        program_env.pop("QT_ACCESSIBILITY", None)
        scenario(checks, program, out_dir, x, program_env)
    except Exception as error:
        checks.stopped(error)
    finally:
        stop_process(xvfb, "Xvfb")
        shutil.rmtree(runtime_dir, ignore_errors=True)
    print(f"run time {time.monotonic() - started:.1f} s; screenshots in {out_dir}", flush=True)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
