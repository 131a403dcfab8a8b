"""What Stelvaro's end-to-end tests share: counted checks, polling, a private
X server driven by xdotool, pixels read through ImageMagick, the accessibility
bus and the window read over it, and the lines a good calculation shows.

Imported by the *_e2e.py scripts beside it; runs nothing by itself.
"""

import ctypes
import os
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The window as it always opens, and the lines for wrist 17, weight 80 and the
# options "Активный", "Нормально", "Сбросить".
TITLE = "  The Stelvaro  v.3.0     The programmer Mirdask"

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
SILVER = (0xC0, 0xC0, 0xC0)  # fixed, whatever the desktop's colours

PR_SET_PDEATHSIG = 1

# A program built for another processor runs under the emulator this names
# (its command and options, as a shell would split them), and takes longer.
EMULATOR = shlex.split(os.environ.get("STELVARO_E2E_EMULATOR", ""))
EMULATED_SLOWDOWN = 6 if EMULATOR else 1

# Every wait is a poll against one of these.
STARTUP_TIMEOUT = 20.0 * EMULATED_SLOWDOWN
UI_TIMEOUT = 5.0 * EMULATED_SLOWDOWN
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

    def stopped(self, error):
        """Whatever stopped the run early is said, and counts as a failure
        unless a failed check already said it."""
        if isinstance(error, Fatal):
            print(f"stopped: {error}", flush=True)
            if not error.counted:
                self.failed += 1
        else:  # anything unforeseen still ends in a summary line
            print(f"error: {type(error).__name__}: {error}", flush=True)
            self.failed += 1

    def summary(self):
        """The closing line, and the exit status that goes with it."""
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 0 if self.failed == 0 else 1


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


def program_command(program, *arguments):
    """The command line that runs the program under test, through the
    emulator when there is one (which keeps the process id: user-mode
    emulation runs the program in its own process)."""
    return [*EMULATOR, program, *arguments]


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

def start_xvfb(screen="1280x800x24"):
    """Xvfb on a display it picks itself; -displayfd tells when it is ready."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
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


# --- pixels -------------------------------------------------------------------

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


class AccessibleSession:
    """An Xvfb display with the accessibility bus switched on, in a runtime
    directory of its own, and the environment a program needs to show up on
    both. close() stops the server and removes the directory."""

    def __init__(self, prefix):
        self.runtime_dir = tempfile.mkdtemp(prefix=prefix)
        self.xvfb = None
        self.display = None

    def start(self, checks):
        self.xvfb, self.display = start_xvfb()
        checks.require("accessibility is switched on for the session", enable_accessibility(self.runtime_dir))
        env = dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=self.runtime_dir)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        return env

    def close(self):
        stop_process(self.xvfb, "Xvfb")
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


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


# --- driving the window through its accessibility actions --------------------

def act(acc, *wanted):
    """Runs the first of the wanted actions the control offers."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for name in wanted:
        if name in names:
            return action.doAction(names.index(name))
    raise Fatal(f"{acc.name!r} offers none of {wanted}: {names}")


def exit_through_action(checks, pyatspi, ui, proc):
    step("Exit through its action")
    act(ui.find(pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press", "press", "click")
    try:
        code = proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        code = None
    checks.check("Exit ends the program with exit code 0", code == 0, f"exit code {code}")


# --- command line ---------------------------------------------------------------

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
