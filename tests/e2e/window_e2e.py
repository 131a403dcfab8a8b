#!/usr/bin/python3
"""Stelvaro's window end to end: a real X server, real input, results read back
through the accessibility interface the way a screen reader reads them.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 window_e2e.py PATH/TO/Stelvaro OUTPUT_DIR

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb, xdotool and
imagemagick. Leaves OUTPUT_DIR/window_before_go.png, window_after_go.png and
window_after_clear.png.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "  The Stelvaro  v.3.0     The programmer Mirdask"
EXPECTED_GEOMETRY = (375, 30, 615, 373)

EXPECTED_BODY = [
    "При запястьи 17 см.",
    "обхват груди составит около 110.5 см.",
    "обхват бицепса составит около 39.78 см.",
    "обхват талии составит около 77.35 см.",
    "обхват бедра составит около 58.56 см.",
    "обхват бедер составит около 93.92 см.",
    "обхват шеи составит около 40.88 см.",
    "обхват предплечья составит около 32.05 см.",
]
EXPECTED_NUTRITION = [
    "Ваша норма калорий в сутки 3022 ккал",
    "Протеина в сутки  96 грамм",
    "Что составит  384 ккал",
    "Новая норма калорий  2525 ккал",
]
EMPTY_BODY = [""] * 8
EMPTY_NUTRITION = [""] * 4
BAD_WRIST_MESSAGE = "'abc' is not a valid floating point value."

PR_SET_PDEATHSIG = 1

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
SILVER = (0xC0, 0xC0, 0xC0)  # fixed, whatever the desktop's colours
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

# Every wait is a poll against one of these.
STARTUP_TIMEOUT = 20.0
UI_TIMEOUT = 5.0
POLL_INTERVAL = 0.05


class Fatal(Exception):
    """A step the rest of the run depends on did not happen."""

    def __init__(self, message, counted=False):
        super().__init__(message)
        self.counted = counted  # already reported as a failed check


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"PASS  {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL  {what}" + (f"\n      {detail}" if detail else ""), flush=True)
        return ok

    def require(self, what, ok, detail=""):
        if not self.check(what, ok, detail):
            raise Fatal(what, counted=True)


def step(text):
    print(f"----  {text}", flush=True)


def poll(probe, timeout):
    """Calls probe until it returns something true or the deadline passes;
    returns the last value either way."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(POLL_INTERVAL)


def die_with_parent():
    """Runs in the child before exec: should this script be killed, or abort
    inside the accessibility library, what it started goes too."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def stop_process(proc, name):
    if proc is None or proc.poll() is not None:
        return
    print(f"----  stopping {name} (pid {proc.pid})", flush=True)
    proc.terminate()
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=5)


# --- X server -----------------------------------------------------------------

def start_xvfb():
    """Xvfb on a display it picks itself; -displayfd tells when it is ready."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=die_with_parent)
    os.close(write_end)
    text = b""
    deadline = time.monotonic() + STARTUP_TIMEOUT
    try:
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                break
            chunk = os.read(read_end, 64)
            if not chunk:  # Xvfb died before it was ready
                break
            text += chunk
    finally:
        os.close(read_end)
    if not text.strip().isdigit():
        stop_process(proc, "Xvfb")
        raise Fatal(f"Xvfb did not report a display (got {text!r}, exit {proc.poll()})")
    return proc, ":" + text.strip().decode()


class X:
    """xdotool and friends on one display."""

    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def run(self, *args, timeout=UI_TIMEOUT):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                timeout=timeout)
        if result.returncode != 0:
            raise Fatal(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args, timeout=UI_TIMEOUT):
        return self.run("xdotool", *args, timeout=timeout)

    def click_at(self, x, y):
        # No --sync on mousemove: it never returns when the pointer is already there.
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def find_windows(self, name_regex):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_regex],
                                env=self.env, capture_output=True, text=True, timeout=UI_TIMEOUT)
        return result.stdout.split()

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self, path, rect):
        x, y, w, h = rect
        self.run("import", "-display", self.display, "-window", "root",
                 "-crop", f"{w}x{h}+{x}+{y}", "+repage", path, timeout=30)


def rgb_pixels(path):
    """The PNG's pixels as (width, height, bytes) through ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True, timeout=30).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True, timeout=30).stdout
    return int(size[0]), int(size[1]), raw


def patch_colours(image, x0, y0, w, h):
    width, _, raw = image
    colours = set()
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = (y * width + x) * 3
            colours.add(tuple(raw[i:i + 3]))
    return colours


def is_light_yellow(rgb):
    r, g, b = rgb
    return r >= 230 and g >= 230 and b <= r - 20


# --- accessibility ------------------------------------------------------------

def dbus_send(*args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", *args], check=True,
                          capture_output=True, text=True, timeout=STARTUP_TIMEOUT).stdout


def enable_accessibility(runtime_dir):
    """Tells the session that assistive technology is on, as a desktop does;
    Qt reads this flag at start-up."""
    # The accessibility bus launcher puts its socket under XDG_RUNTIME_DIR, or
    # under ~/.cache when there is none: a directory of our own keeps two runs
    # at the same time from taking each other's bus. A launcher already running
    # belongs to a real desktop session, whose environment stays as it is.
    running = dbus_send("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
    if running.split()[-1] == "false":
        dbus_send("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                  "org.freedesktop.DBus.UpdateActivationEnvironment",
                  f"dict:string:string:XDG_RUNTIME_DIR,{runtime_dir}")
    dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
              "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true")
    out = dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                    "string:org.a11y.Status", "string:IsEnabled")
    return out.split()[-2:] == ["boolean", "true"]


class Ui:
    """The window's accessible objects, looked up fresh on every read so that
    no stale cache answers for the program."""

    def __init__(self, pyatspi, app):
        self.at = pyatspi
        self.app = app

    def fresh(self, acc):
        try:
            acc.clear_cache()
        except Exception:
            pass
        return acc

    def walk(self, acc=None):
        acc = self.fresh(acc or self.app)
        yield acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child)

    def frame(self):
        for i in range(self.fresh(self.app).childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRole() == self.at.ROLE_FRAME and child.name == TITLE:
                return child
        return None

    def find(self, role, name, root=None):
        for acc in self.walk(root or self.frame()):
            if acc.getRole() == role and acc.name == name:
                return acc
        raise Fatal(f"no accessible {role} named {name!r}")

    def extents(self, acc):
        e = acc.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def centre(self, acc):
        x, y, w, h = self.extents(acc)
        return x + w // 2, y + h // 2

    def has_state(self, acc, state):
        return self.fresh(acc).getState().contains(state)

    def text_of(self, acc):
        text = self.fresh(acc).queryText()
        return text.getText(0, -1)

    def result_panels(self):
        """The result panels (the containers that hold only labels), top to
        bottom, each as its labels from top to bottom."""
        panels = []
        for acc in self.walk(self.frame()):
            if acc.getRole() != self.at.ROLE_FILLER or acc.childCount == 0:
                continue
            children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
            if all(c.getRole() == self.at.ROLE_LABEL for c in children):
                children.sort(key=lambda c: self.extents(c)[1])
                panels.append((self.extents(acc)[1], children))
        panels.sort(key=lambda p: p[0])
        return [labels for _, labels in panels]

    def lines(self):
        """(body lines, nutrition lines) as the labels show them."""
        panels = self.result_panels()
        if len(panels) != 2:
            raise Fatal(f"expected two result panels, found {len(panels)}")
        upper, lower = ([self.fresh(label).name for label in panel] for panel in panels)
        return upper, lower

    def dialogs(self):
        found = []
        for i in range(self.fresh(self.app).childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRole() in (self.at.ROLE_DIALOG, self.at.ROLE_ALERT):
                found.append(child)
        return found


def wait_value(read, want):
    """read() once it gives want, or what it gives at the deadline."""
    seen = []

    def probe():
        seen[:] = [read()]
        return seen[0] == want

    poll(probe, UI_TIMEOUT)
    return seen[0]


def wait_lines(ui, body, nutrition):
    return wait_value(ui.lines, (body, nutrition))


def describe(got, body, nutrition):
    want = (body, nutrition)
    diffs = []
    for part, g, w in zip(("upper", "lower"), got, want):
        for i, (a, b) in enumerate(zip(g, w)):
            if a != b:
                diffs.append(f"{part} line {i + 1}: got {a!r}, want {b!r}")
        if len(g) != len(w):
            diffs.append(f"{part} panel has {len(g)} lines, want {len(w)}")
    return "; ".join(diffs)


def expect_lines(checks, ui, what, body, nutrition):
    """Waits for the lines to read as wanted and counts the outcome."""
    got = wait_lines(ui, body, nutrition)
    return checks.check(what, got == (body, nutrition), describe(got, body, nutrition))


def find_program_ui(pyatspi, pid):
    """The program's window over AT-SPI once it is there, else None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            ui = Ui(pyatspi, app)
            if ui.frame() is not None:
                return ui
    return None


# --- the scenario -------------------------------------------------------------

def scenario(checks, program, out_dir, x, program_env):
    import pyatspi

    step(f"starting {program} on {x.display}")
    proc = subprocess.Popen([program], env=program_env, preexec_fn=die_with_parent)
    try:
        run_program(checks, pyatspi, proc, out_dir, x)
    finally:
        stop_process(proc, "Stelvaro")
    return proc


def run_program(checks, pyatspi, proc, out_dir, x):
    title_regex = "^" + re.escape(TITLE) + "$"
    try:
        windows = x.xdotool("search", "--sync", "--onlyvisible", "--name", title_regex,
                            timeout=STARTUP_TIMEOUT).split()
    except subprocess.TimeoutExpired:
        windows = []
    checks.require("the main window appears", len(windows) == 1, f"windows: {windows}")
    window = windows[0]

    geometry = x.geometry(window)
    checks.check("the window stands at 375,30 with outer size 615x373",
                 geometry == EXPECTED_GEOMETRY, f"geometry {geometry}")

    ui = poll(lambda: find_program_ui(pyatspi, proc.pid), STARTUP_TIMEOUT)
    checks.require("the program's window shows up over AT-SPI", ui is not None)

    wrist = ui.find(pyatspi.ROLE_TEXT, "Ваш обхват запястья:")
    weight = ui.find(pyatspi.ROLE_TEXT, "Ваш вес в кг")
    go = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! ")
    clear = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Clear")
    exit_button = ui.find(pyatspi.ROLE_PUSH_BUTTON, "Exit")
    options = {name: ui.find(pyatspi.ROLE_RADIO_BUTTON, name)
               for name in ("Активный", "Нормально", "Сбросить")}

    # With no window manager nobody hands a new window the input focus; do
    # what one would, then see where the focus stands inside the window.
    x.xdotool("windowfocus", "--sync", window)
    checks.check("at start the Go button has the keyboard focus",
                 poll(lambda: ui.has_state(go, pyatspi.STATE_FOCUSED), UI_TIMEOUT))
    checks.check("at start the twelve result lines are empty",
                 ui.lines() == (EMPTY_BODY, EMPTY_NUTRITION), describe(ui.lines(), EMPTY_BODY,
                                                                      EMPTY_NUTRITION))
    check_idle(checks, proc)

    def click(acc):
        x.click_at(*ui.centre(acc))

    def replace_text(field, text):
        click(field)
        poll(lambda: ui.has_state(field, pyatspi.STATE_FOCUSED), UI_TIMEOUT)
        x.key("ctrl+a")
        x.type(text)
        shown = poll(lambda: ui.text_of(field) == text and text, UI_TIMEOUT)
        checks.require(f"typed {text!r} shows in the {field.name!r} field", shown,
                       f"field shows {ui.text_of(field)!r}")

    def fill_in_measurements():
        replace_text(wrist, "17")
        replace_text(weight, "80")

    step("the full calculation with the mouse")
    fill_in_measurements()
    for name, button in options.items():
        click(button)
        checks.check(f"clicking {name!r} checks it",
                     poll(lambda: ui.has_state(button, pyatspi.STATE_CHECKED), UI_TIMEOUT))

    screen_rect = geometry
    origin = client_origin(checks, ui, screen_rect)
    label3 = ui.result_panels()[0][0]
    # The panel before any result, to tell drawn text from a blank panel later.
    blank_shot = os.path.join(out_dir, "window_before_go.png")
    x.screenshot(blank_shot, screen_rect)

    click(go)
    got = wait_lines(ui, EXPECTED_BODY, EXPECTED_NUTRITION)
    checks.check("Go fills the eight body lines", got[0] == EXPECTED_BODY,
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))
    checks.check("Go fills the four nutrition lines", got[1] == EXPECTED_NUTRITION,
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))

    step("screenshot after Go")
    shot = os.path.join(out_dir, "window_after_go.png")
    x.screenshot(shot, screen_rect)
    check_screenshot(checks, ui, blank_shot, shot, screen_rect)
    lx, _, lw, _ = ui.extents(label3)
    label3_after_go = (lx - screen_rect[0] - origin[0], lw)

    step("Clear")
    click(clear)
    expect_lines(checks, ui, "Clear empties the twelve lines", EMPTY_BODY, EMPTY_NUTRITION)
    # The lines are gone over AT-SPI; the repaint may still be on its way.
    clear_shot = os.path.join(out_dir, "window_after_clear.png")
    empty_label3 = (LABEL3_X, EMPTY_LABEL_WIDTH)
    after_clear = poll(lambda: blank_panels(x, clear_shot, screen_rect, origin), UI_TIMEOUT)
    step("pixels of the client area")
    check_client_pixels(checks, [
        (Shot("before Go", blank_shot, origin), empty_label3),
        (Shot("after Go", shot, origin), label3_after_go),
        (after_clear or Shot("after Clear", clear_shot, origin), empty_label3),
    ])

    step("Shift+Enter, then Enter, on the Go button reached by keyboard")
    fill_in_measurements()
    click(wrist)
    poll(lambda: ui.has_state(wrist, pyatspi.STATE_FOCUSED), UI_TIMEOUT)
    x.key("shift+Tab")
    checks.require("Shift+Tab from the wrist field moves the focus to Go",
                   poll(lambda: ui.has_state(go, pyatspi.STATE_FOCUSED), UI_TIMEOUT))
    x.key("shift+Return")
    expect_lines(checks, ui, "Shift+Enter fills the eight body lines only", EXPECTED_BODY, EMPTY_NUTRITION)
    x.key("Return")
    expect_lines(checks, ui, "Enter on the Go button fills all twelve lines", EXPECTED_BODY, EXPECTED_NUTRITION)

    step("a wrist that is no number")
    # Cleared first, so that the later recovery shows as lines filled anew.
    click(clear)
    wait_lines(ui, EMPTY_BODY, EMPTY_NUTRITION)
    replace_text(weight, "80")
    replace_text(wrist, "abc")
    click(go)
    boxes = poll(ui.dialogs, UI_TIMEOUT)
    checks.require("Go with wrist 'abc' opens one message box", len(boxes) == 1,
                   f"dialogs: {[(b.getRoleName(), b.name) for b in boxes]}")
    box = boxes[0]
    checks.check("the message box is captioned 'Stelvaro' on screen and over AT-SPI",
                 poll(lambda: x.find_windows("^Stelvaro$"), UI_TIMEOUT) and box.name == "Stelvaro",
                 f"accessible name {box.name!r}")

    def box_texts():
        return [acc.name for acc in ui.walk(box)
                if acc.getRole() == pyatspi.ROLE_LABEL and acc.name]

    texts = wait_value(box_texts, [BAD_WRIST_MESSAGE])
    checks.check("the message box says the wrist text is no number",
                 texts == [BAD_WRIST_MESSAGE], f"labels in the box: {texts}")
    checks.check("the message box has an OK button",
                 any(acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == "OK"
                     for acc in ui.walk(box)))
    x.key("Return")
    checks.require("Enter closes the message box",
                   poll(lambda: not ui.dialogs() and not x.find_windows("^Stelvaro$"),
                        UI_TIMEOUT))

    replace_text(wrist, "17")
    click(go)
    expect_lines(checks, ui, "after the error Go works on with a good wrist", EXPECTED_BODY, EXPECTED_NUTRITION)

    step("Exit")
    click(exit_button)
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


def program_and_output(usage):
    """PATH/TO/Stelvaro and OUTPUT_DIR from the command line, the directory
    made; None, after saying why, without them or without a D-Bus session."""
    if len(sys.argv) != 3:
        print(usage, file=sys.stderr)
        return None
    program = os.path.abspath(sys.argv[1])
    out_dir = os.path.abspath(sys.argv[2])
    os.makedirs(out_dir, exist_ok=True)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run under dbus-run-session", file=sys.stderr)
        return None
    return program, out_dir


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
    except Fatal as error:
        print(f"stopped: {error}", flush=True)
        if not error.counted:
            checks.failed += 1
    except Exception as error:  # anything unforeseen still ends in a summary line
        print(f"error: {type(error).__name__}: {error}", flush=True)
        checks.failed += 1
    finally:
        stop_process(xvfb, "Xvfb")
        shutil.rmtree(runtime_dir, ignore_errors=True)
    print(f"run time {time.monotonic() - started:.1f} s; screenshots in {out_dir}", flush=True)
    print(f"{checks.passed} passed, {checks.failed} failed", flush=True)
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
