#!/usr/bin/python3
"""Stelvaro's window on Wayland, where Qt draws the title bar itself: a
headless Weston, the window on Qt's wayland platform, read and driven over the
accessibility bus, and pictures taken by the compositor.

Checks that the window tells the compositor the desktop entry's id as its app
id, that its outer size of 615x373 includes Qt's title bar (in the
compositor's own request log and in its screenshot), that the client area is
what remains and the scroll bars follow from it and the 593x321 content, that
one request gives the twelve lines, and that Exit ends the program with 0.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 wayland_e2e.py PATH/TO/Stelvaro OUTPUT_DIR

Needs Debian's weston, qt6-wayland, python3-pyatspi, at-spi2-core, dbus and
imagemagick. Leaves OUTPUT_DIR/wayland_after_go.png (the window, cut from
the compositor's screenshot) and wayland_screen.png (the whole output).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (checks, polling, accessibility, the lines)

APP_ID = "org.stelvaro.Stelvaro"
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "linux",
                             APP_ID + ".desktop")
OUTER_SIZE = (615, 373)
CONTENT_SIZE = (593, 321)  # the largest right and bottom edges among the window's controls
BAND = 1  # the one-pixel band inside the frame
SCREEN = (1024, 768)
SOCKET = "wayland-stelvaro-e2e"  # inside a runtime directory of our own, so always free
BACKGROUND = (0x3C, 0x5A, 0x78)


def start_weston(runtime_dir, log_path):
    """Weston with the headless backend and the pixman renderer (so that it has
    pixels to screenshoot), its protocol log on, and the debug protocol that
    weston-screenshooter needs; ready once a client can talk to it."""
    # A plain background and no panel: nothing on the screen changes by itself
    # (the panel's clock would), so the window is what a screenshot adds.
    config = os.path.join(runtime_dir, "weston.ini")
    with open(config, "w", encoding="utf-8") as file:
        file.write("[core]\nidle-time=0\n[shell]\npanel-position=none\n"
                   "background-color=0xff%02x%02x%02x\n" % BACKGROUND +
                   "locking=false\nanimation=none\nstartup-animation=none\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DISPLAY", None)
    proc = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={SCREEN[0]}",
         f"--height={SCREEN[1]}", f"--socket={SOCKET}", "--idle-time=0", f"--config={config}", "--debug",
         "--shell=desktop-shell.so", "--logger-scopes=log,proto", f"--log={log_path}"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=harness.die_with_parent)
    client_env = dict(env, WAYLAND_DISPLAY=SOCKET)

    def answers():
        if proc.poll() is not None:
            raise harness.Fatal(f"weston ended with {proc.returncode}; see {log_path}")
        return subprocess.run(["weston-info"], env=client_env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=harness.UI_TIMEOUT).returncode == 0

    if not harness.poll(answers, harness.STARTUP_TIMEOUT):
        harness.stop_process(proc, "weston")
        raise harness.Fatal("weston did not answer on its socket")
    # The desktop shell's background is what the window is told apart from in
    # the screenshots: wait until the shell has put it up.
    harness.poll(lambda: "weston_desktop_shell" in read(log_path) and "set_background" in read(log_path),
                 harness.STARTUP_TIMEOUT)
    return proc, client_env


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def screenshot(client_env, path):
    """The compositor's own picture of its output, by weston-screenshooter,
    which writes it into its working directory under a name of its own."""
    with tempfile.TemporaryDirectory(prefix="stelvaro-shot-") as directory:
        subprocess.run(["weston-screenshooter"], env=client_env, cwd=directory, check=True,
                       capture_output=True, timeout=30)
        shots = [name for name in os.listdir(directory) if name.endswith(".png")]
        if len(shots) != 1:
            raise harness.Fatal(f"weston-screenshooter left {shots}")
        shutil.move(os.path.join(directory, shots[0]), path)
    return harness.rgb_pixels(path)


def plain_background(image):
    """The image when every pixel is the background colour, else None."""
    width, height, raw = image
    return image if raw == bytes(BACKGROUND) * (width * height) else None


def changed_box(before, after):
    """The bounding box (x, y, width, height) of the pixels that differ."""
    width, height, old = before
    _, _, new = after
    xs, ys = [], []
    row = width * 3
    for y in range(height):
        a, b = old[y * row:(y + 1) * row], new[y * row:(y + 1) * row]
        if a == b:
            continue
        ys.append(y)
        columns = [x for x in range(width) if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3]]
        xs += [columns[0], columns[-1]]
    if not ys:
        return None
    return min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1


def size(ui, acc):
    return tuple(ui.extents(acc)[2:])


def check_areas(checks, ui, pyatspi):
    """Client area, viewport, content and scroll bars, as the accessibility
    tree reports them."""
    frame = ui.frame()
    children = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
    menu_bars = [c for c in children if c.getRole() == pyatspi.ROLE_MENU_BAR]
    bands = [c for c in children if c.getRole() == pyatspi.ROLE_FILLER]
    checks.require("the window holds its menu bar and its client band", len(menu_bars) == 1 and len(bands) == 1,
                   f"children {[c.getRoleName() for c in children]}")
    frame_w, frame_h = size(ui, frame)
    menu_h = size(ui, menu_bars[0])[1]
    scroller = bands[0].getChildAtIndex(0)
    viewport = scroller.getChildAtIndex(0)
    content = viewport.getChildAtIndex(0)
    client = size(ui, scroller)
    checks.check("the window inside Qt's title bar and borders is smaller than its outer size",
                 frame_w < OUTER_SIZE[0] and frame_h < OUTER_SIZE[1], f"{frame_w}x{frame_h}")
    checks.check("the client area is what remains inside the menu bar and the one-pixel band",
                 client == (frame_w - 2 * BAND, frame_h - menu_h - 2 * BAND),
                 f"client {client}, window {frame_w}x{frame_h}, menu bar {menu_h} high")
    checks.check("the content is 593x321, the largest right and bottom edges of the controls",
                 size(ui, content) == CONTENT_SIZE, f"content {size(ui, content)}")

    bars = [acc for acc in ui.walk(scroller) if acc.getRole() == pyatspi.ROLE_SCROLL_BAR
            and ui.has_state(acc, pyatspi.STATE_SHOWING)]
    vertical = [bar for bar in bars if size(ui, bar)[1] > size(ui, bar)[0]]
    horizontal = [bar for bar in bars if size(ui, bar)[0] > size(ui, bar)[1]]
    view_w, view_h = size(ui, viewport)
    # Each bar shows exactly when the room left for the content (the client
    # area less the other bar) is smaller than the content in its direction.
    checks.check("a vertical scroll bar shows exactly when the room is lower than 321",
                 bool(vertical) == (view_h < CONTENT_SIZE[1]), f"room {view_w}x{view_h}, {len(vertical)} shown")
    checks.check("a horizontal scroll bar shows exactly when the room is narrower than 593",
                 bool(horizontal) == (view_w < CONTENT_SIZE[0]), f"room {view_w}x{view_h}, {len(horizontal)} shown")
    checks.check("the room is the client area less the bars shown",
                 (view_w, view_h) == (client[0] - sum(size(ui, b)[0] for b in vertical),
                                      client[1] - sum(size(ui, b)[1] for b in horizontal)),
                 f"room {view_w}x{view_h}, client {client}")
    # With Qt's title bar taken from 373 the client area is lower than the
    # content: the case that makes the rule visible here.
    checks.check("under Qt's title bar the client area is lower than the content, so the vertical bar shows",
                 client[1] < CONTENT_SIZE[1] and len(vertical) == 1, f"client {client}")
    harness.step(f"window {frame_w}x{frame_h} inside its decorations, client area {client[0]}x{client[1]}, "
                 f"room {view_w}x{view_h}, bars: {len(vertical)} vertical, {len(horizontal)} horizontal")


def desktop_entry_id():
    return os.path.basename(DESKTOP_ENTRY)[:-len(".desktop")] if os.path.exists(DESKTOP_ENTRY) else None


def main():
    import pyatspi

    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    out_dir = os.path.abspath(sys.argv[2])
    os.makedirs(out_dir, exist_ok=True)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run under dbus-run-session", file=sys.stderr)
        return 2
    for tool in ("weston", "weston-info", "weston-screenshooter", "convert", "identify", "dbus-send"):
        if shutil.which(tool) is None:
            print(f"missing tool: {tool}", file=sys.stderr)
            return 2

    checks = harness.Checks()
    weston = proc = None
    runtime_dir = tempfile.mkdtemp(prefix="stelvaro-wayland-")  # mode 0700, as Wayland wants
    log_path = os.path.join(runtime_dir, "weston.log")
    try:
        weston, client_env = start_weston(runtime_dir, log_path)
        harness.step(f"weston (pid {weston.pid}) ready on {SOCKET}")
        checks.require("accessibility is switched on for the session", harness.enable_accessibility(runtime_dir))
        # The empty desktop, once the shell has painted all of it.
        desktop_path = os.path.join(out_dir, "wayland_desktop.png")
        desktop = harness.poll(lambda: plain_background(screenshot(client_env, desktop_path)),
                               harness.STARTUP_TIMEOUT)
        checks.require("before the window, the compositor's screenshot is the plain background", desktop)

        env = dict(client_env, QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8")
        for variable in ("DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_WAYLAND_DISABLE_WINDOWDECORATION"):
            env.pop(variable, None)
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=harness.die_with_parent)
        ui = harness.poll(lambda: harness.find_program_ui(pyatspi, proc.pid), harness.STARTUP_TIMEOUT)
        checks.require("the window shows up over AT-SPI on Qt's wayland platform", ui is not None)

        log = read(log_path)
        app_ids = re.findall(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', log)
        checks.check("the compositor is told the desktop entry's id as the app id",
                     app_ids == [desktop_entry_id()] == [APP_ID], f"app ids {app_ids}, entry {DESKTOP_ENTRY}")
        geometries = re.findall(r"xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", log)
        checks.check("the outer size the compositor is given, Qt's title bar included, is 615x373",
                     geometries and tuple(map(int, geometries[-1])) == OUTER_SIZE, f"geometries {geometries}")

        check_areas(checks, ui, pyatspi)

        harness.step("one request through the accessibility actions")
        wrist = ui.find(pyatspi.ROLE_TEXT, "Ваш обхват запястья:")
        weight = ui.find(pyatspi.ROLE_TEXT, "Ваш вес в кг")
        wrist.queryEditableText().setTextContents("17")
        weight.queryEditableText().setTextContents("80")
        for option in ("Активный", "Нормально", "Сбросить"):
            harness.act(ui.find(pyatspi.ROLE_RADIO_BUTTON, option), "Toggle", "Press", "toggle", "press", "click")
        harness.act(ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! "), "Press", "press", "click")
        harness.expect_lines(checks, ui, "Go gives the twelve lines", harness.EXPECTED_BODY,
                             harness.EXPECTED_NUTRITION)

        harness.step("the compositor's screenshot")
        screen_path = os.path.join(out_dir, "wayland_screen.png")
        # The lines are there over AT-SPI; the frame with them may still be on its way.
        window_box = None

        def shows_window():
            nonlocal window_box
            window_box = changed_box(desktop, screenshot(client_env, screen_path))
            return window_box is not None and tuple(window_box[2:]) == OUTER_SIZE

        harness.poll(shows_window, harness.UI_TIMEOUT)
        checks.check("in the compositor's screenshot the window, title bar included, covers 615x373",
                     window_box is not None and tuple(window_box[2:]) == OUTER_SIZE, f"changed area {window_box}")
        if window_box is not None:
            x, y, w, h = window_box
            cut = os.path.join(out_dir, "wayland_after_go.png")
            subprocess.run(["convert", screen_path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", cut], check=True,
                           timeout=30)
            silver = harness.patch_colours(harness.rgb_pixels(cut), 0, 0, w, h)
            checks.check("the screenshot shows the window's silver option panels", harness.SILVER in silver)

        harness.exit_through_action(checks, pyatspi, ui, proc)
    except Exception as error:
        checks.stopped(error)
    finally:
        harness.stop_process(proc, "Stelvaro")
        harness.stop_process(weston, "weston")
        if checks.failed and os.path.exists(log_path):
            shutil.copy(log_path, os.path.join(out_dir, "weston.log"))
        shutil.rmtree(runtime_dir, ignore_errors=True)
    print(f"screenshots in {out_dir}", flush=True)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
