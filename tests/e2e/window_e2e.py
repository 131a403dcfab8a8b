#!/usr/bin/python3
"""Stelvaro's window end to end: a real X server, real input, results read back
through the accessibility interface the way a screen reader reads them.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 window_e2e.py PATH/TO/Stelvaro OUTPUT_DIR

Needs Debian's python3-pyatspi, at-spi2-core, dbus, xvfb, xdotool and
imagemagick. Leaves OUTPUT_DIR/window_before_go.png and window_after_go.png.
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

    def find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == proc.pid:
                ui = Ui(pyatspi, app)
                if ui.frame() is not None:
                    return ui
        return None

    ui = poll(find_app, STARTUP_TIMEOUT)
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

    # The panel before any result, to tell drawn text from a blank panel later.
    screen_rect = geometry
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

    step("Clear")
    click(clear)
    got = wait_lines(ui, EMPTY_BODY, EMPTY_NUTRITION)
    checks.check("Clear empties the twelve lines", got == (EMPTY_BODY, EMPTY_NUTRITION),
                 describe(got, EMPTY_BODY, EMPTY_NUTRITION))

    step("Shift+Enter, then Enter, on the Go button reached by keyboard")
    fill_in_measurements()
    click(wrist)
    poll(lambda: ui.has_state(wrist, pyatspi.STATE_FOCUSED), UI_TIMEOUT)
    x.key("shift+Tab")
    checks.require("Shift+Tab from the wrist field moves the focus to Go",
                   poll(lambda: ui.has_state(go, pyatspi.STATE_FOCUSED), UI_TIMEOUT))
    x.key("shift+Return")
    got = wait_lines(ui, EXPECTED_BODY, EMPTY_NUTRITION)
    checks.check("Shift+Enter fills the eight body lines only",
                 got == (EXPECTED_BODY, EMPTY_NUTRITION),
                 describe(got, EXPECTED_BODY, EMPTY_NUTRITION))
    x.key("Return")
    got = wait_lines(ui, EXPECTED_BODY, EXPECTED_NUTRITION)
    checks.check("Enter on the Go button fills all twelve lines",
                 got == (EXPECTED_BODY, EXPECTED_NUTRITION),
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))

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
    got = wait_lines(ui, EXPECTED_BODY, EXPECTED_NUTRITION)
    checks.check("after the error Go works on with a good wrist",
                 got == (EXPECTED_BODY, EXPECTED_NUTRITION),
                 describe(got, EXPECTED_BODY, EXPECTED_NUTRITION))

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


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    out_dir = os.path.abspath(sys.argv[2])
    os.makedirs(out_dir, exist_ok=True)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run under dbus-run-session", file=sys.stderr)
        return 2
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
