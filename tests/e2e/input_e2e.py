#!/usr/bin/python3
"""Input a new user tries, in a real X server with real input from xdotool:
clicks anywhere inside the option buttons' rectangles, a mebibyte pasted into
a field, the drop-downs of a right-to-left menu bar, and command-line options,
which must change nothing.
The window is read back over the accessibility bus and in screenshots.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 input_e2e.py PATH/TO/Stelvaro OUTPUT_DIR

Needs what window_e2e.py needs. Leaves OUTPUT_DIR/huge_field_box.png,
rtl_menu.png and arguments_plain.png.
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (X server, accessibility bus, polling)

# The option groups: each panel with its hidden factor field, and its options
# in creation order (a later one lies above an earlier one where they
# overlap), with their rectangles on the panel and their factor texts. The
# rectangles are the form's; over AT-SPI an option reports the same one.
GROUPS = (
    ("Ваш образ жизни", "Протеин, грамм на кг веса",
     (("Сидячий", (8, 8, 73, 17), "0.8"), ("Активный", (112, 8, 81, 17), "1.2"),
      ("Спортсмен", (208, 8, 81, 17), "1.7"))),
    ("Как набираете вес:", "Калорий на фунт веса",
     (("Легко", (16, 8, 65, 17), "16"), ("Нормально", (112, 8, 97, 17), "17"),
      ("Трудно", (208, 8, 57, 17), "18"))),
    ("Чего хотит добиться:", "Поправка калорий на цель",
     (("Быстро сбросить", (8, 8, 113, 17), "-985"), ("Сбросить", (120, 8, 73, 17), "-497"),
      ("Набрать", (208, 8, 65, 17), "314"))),
)

# Options that every toolkit program of this kind would otherwise obey.
TOOLKIT_OPTIONS = ["-reverse", "-style", "windows", "-platform", "offscreen", "-display", ":4242",
                   "-geometry", "300x200+0+0", "-title", "other", "-name", "other", "file.txt"]

SCREEN_WIDTH = 1280  # as harness.start_xvfb sets it up

# A mebibyte pasted into a field; the box used to take 9 to 20 s to come up.
# The deadline is generous: the window is to answer within a second.
HUGE_FIELD = 1 << 20
HUGE_FIELD_DEADLINE = 3.0


def start(pyatspi, program, env, arguments=()):
    proc = subprocess.Popen([program, *arguments], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, preexec_fn=harness.die_with_parent)
    ui = harness.poll(lambda: harness.find_program_ui(pyatspi, proc.pid), harness.STARTUP_TIMEOUT)
    if ui is None:
        harness.stop_process(proc, "Stelvaro")
        raise harness.Fatal(f"the window did not show up over AT-SPI (arguments {list(arguments)})")
    return proc, ui


def inside(point, rect):
    x, y = point
    rx, ry, rw, rh = rect
    return rx <= x < rx + rw and ry <= y < ry + rh


def test_option_areas(checks, pyatspi, ui, x):
    harness.step("clicks anywhere inside the nine option rectangles")
    checked = lambda acc: ui.has_state(acc, pyatspi.STATE_CHECKED)  # noqa: E731
    for panel_name, field_name, options in GROUPS:
        field = ui.find(pyatspi.ROLE_TEXT, field_name)
        px, py, _, _ = ui.extents(ui.find(pyatspi.ROLE_FILLER, panel_name))
        found = [(name, text, ui.find(pyatspi.ROLE_RADIO_BUTTON, name)) for name, _, text in options]
        rects = [(px + left, py + top, width, height) for _, (left, top, width, height), _ in options]
        for (name, _, acc), rect in zip(found, rects):
            checks.check(f"{name!r} reports its whole rectangle over AT-SPI", ui.extents(acc) == rect,
                         f"reports {ui.extents(acc)}, takes clicks in {rect}")
        for (name, _, _), (rx, ry, rw, rh) in zip(found, rects):
            right, bottom, middle = rx + rw - 1, ry + rh - 1, ry + rh // 2
            # Corners, the far right column, top and bottom rows, the middle.
            points = [(rx, ry), (right, ry), (right, middle), (right, bottom), (rx, bottom),
                      (rx + rw // 2, ry), (rx + rw // 2, bottom), (rx + rw // 2, middle)]
            missed = []
            for point in points:
                owner = max(i for i, rect in enumerate(rects) if inside(point, rect))
                owner_name, owner_text, owner_acc = found[owner]
                if checked(owner_acc):  # check another one first, so the click has work to do
                    other = found[(owner + 1) % len(found)][2]
                    x.click_at(*ui.centre(other))
                    harness.poll(lambda: checked(other), harness.UI_TIMEOUT)
                x.click_at(*point)
                ok = harness.poll(lambda: checked(owner_acc) and ui.text_of(field) == owner_text,
                                  harness.UI_TIMEOUT)
                if not ok:
                    missed.append(f"{point} did not check {owner_name!r} "
                                  f"(factor field {ui.text_of(field)!r})")
            checks.check(f"a click at any of {len(points)} points of {name!r}'s rectangle "
                         "checks it, or the option lying above it there", not missed,
                         "; ".join(missed))

    harness.step("a press inside an option released outside it")
    panel_name, field_name, options = GROUPS[1]
    field = ui.find(pyatspi.ROLE_TEXT, field_name)
    target = ui.find(pyatspi.ROLE_RADIO_BUTTON, options[0][0])
    other = ui.find(pyatspi.ROLE_RADIO_BUTTON, options[2][0])
    x.click_at(*ui.centre(other))
    harness.poll(lambda: checked(other), harness.UI_TIMEOUT)
    px, py, _, _ = ui.extents(ui.find(pyatspi.ROLE_FILLER, panel_name))
    left, top, rw, rh = options[0][1]
    rx, ry = px + left, py + top
    x.xdotool("mousemove", str(rx + rw - 2), str(ry + rh // 2), "mousedown", "1",
              "mousemove", str(rx + rw // 2), str(ry + rh + 6), "mouseup", "1")
    became = harness.poll(lambda: checked(target), 1.0)
    checks.check("a press inside an option released outside it checks nothing",
                 not became and ui.text_of(field) == options[2][2], f"factor field {ui.text_of(field)!r}")


def program_windows(x, pid, main_window):
    """The program's visible windows other than the main one, with their geometry."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=x.env,
                         capture_output=True, text=True, timeout=harness.UI_TIMEOUT).stdout.split()
    return [(wid, x.geometry(wid)) for wid in ids if wid != main_window]


def drop_down_of(x, ui, pid, main_window, entry):
    """Clicks a bar entry; returns its rectangle and the drop-down's."""
    bar_entry = ui.find(ui.at.ROLE_MENU_ITEM, entry)
    rect = ui.extents(bar_entry)
    x.click_at(*ui.centre(bar_entry))
    popups = harness.poll(lambda: [g for _, g in program_windows(x, pid, main_window) if g[2] > 10],
                          harness.UI_TIMEOUT)
    return rect, popups[0] if popups else None


def close_drop_down(x, pid, main_window):
    x.key("Escape")
    harness.poll(lambda: not program_windows(x, pid, main_window), harness.UI_TIMEOUT)


def text_columns(shot_path, rect, rows):
    """The columns of the screenshot, within rect, where rows hold dark text."""
    width, _, raw = harness.rgb_pixels(shot_path)
    rx, _, rw, _ = rect
    columns = []
    for x in range(rx, rx + rw):
        for y in rows:
            i = (y * width + x) * 3
            if sum(raw[i:i + 3]) < 300:
                columns.append(x)
                break
    return columns


def test_right_to_left_drop_downs(checks, pyatspi, program, env, x, out_dir):
    harness.step("drop-downs of the right-to-left menu bar (he_IL.UTF-8)")
    proc, ui = start(pyatspi, program, dict(env, LC_ALL="he_IL.UTF-8"))
    try:
        main_window = x.find_windows("^" + re.escape(harness.TITLE) + "$")[0]
        for entry in ("Menu", "Service"):
            (ex, ey, ew, eh), popup = drop_down_of(x, ui, proc.pid, main_window, entry)
            if not checks.check(f"clicking {entry!r} opens its drop-down", popup is not None):
                continue
            px, py, pw, ph = popup
            checks.check(f"{entry!r}'s drop-down opens leftwards: its right edge under the entry's",
                         px + pw == ex + ew and px < ex and py >= ey + eh - 1,
                         f"entry {(ex, ey, ew, eh)}, drop-down {popup}")
            if entry == "Menu":
                shot = os.path.join(out_dir, "rtl_menu.png")
                x.screenshot(shot, (0, 0, SCREEN_WIDTH, 800))
                exit_item = ui.find(pyatspi.ROLE_MENU_ITEM, "Exit")
                ix, iy, iw, ih = ui.extents(exit_item)
                columns = text_columns(shot, (px, py, pw, ph), range(iy + 2, iy + ih - 2))
                checks.check("inside the drop-down the entries read left to right, from its left side",
                             columns and columns[0] < px + pw // 3 and columns[-1] < px + pw // 2,
                             f"text columns {columns[:1]}..{columns[-1:]} in {popup}")
            close_drop_down(x, proc.pid, main_window)

        # With the bar near the screen's left edge the drop-down would hang off it.
        x.xdotool("windowmove", "--sync", main_window, "-560", "30")
        harness.poll(lambda: ui.extents(ui.find(pyatspi.ROLE_MENU_ITEM, "Menu"))[0] < 100,
                     harness.UI_TIMEOUT)
        (ex, _, ew, _), popup = drop_down_of(x, ui, proc.pid, main_window, "Menu")
        checks.check("near the screen's left edge the drop-down stays on the screen",
                     popup is not None and popup[0] >= 0 and popup[0] + popup[2] <= SCREEN_WIDTH
                     and ex + ew - popup[2] < 0,
                     f"entry right edge {ex + ew}, drop-down {popup}")
        close_drop_down(x, proc.pid, main_window)
    finally:
        harness.stop_process(proc, "Stelvaro")


def window_look(x, path):
    """Geometry, WM_CLASS and the pixels of the main window."""
    window = x.find_windows("^" + re.escape(harness.TITLE) + "$")
    if not window:
        return None
    rect = x.geometry(window[0])
    wm_class = x.run("xprop", "-id", window[0], "WM_CLASS").strip()
    x.screenshot(path, rect)
    return rect, wm_class, harness.rgb_pixels(path)


def test_arguments(checks, pyatspi, program, env, x, out_dir):
    harness.step("command-line options change nothing")
    looks = []
    for name, arguments in (("plain", []), ("with options", TOOLKIT_OPTIONS)):
        proc, ui = start(pyatspi, program, env, arguments)
        try:
            path = os.path.join(out_dir, f"arguments_{name.replace(' ', '_')}.png")
            # Two equal screenshots in a row: the window has finished painting.
            previous = [None]

            def settled():
                look = window_look(x, path)
                done = look is not None and look == previous[0]
                previous[0] = look
                return look if done else None

            looks.append(harness.poll(settled, harness.UI_TIMEOUT) or previous[0])
        finally:
            harness.stop_process(proc, "Stelvaro")
    plain, optioned = looks
    checks.check(f"started with {' '.join(TOOLKIT_OPTIONS)} the window shows on this display",
                 optioned is not None)
    if plain is not None and optioned is not None:
        checks.check("the same place, size and window class", plain[:2] == optioned[:2],
                     f"plain {plain[:2]}, with options {optioned[:2]}")
        differing = sum(a != b for a, b in zip(plain[2][2], optioned[2][2]))
        checks.check("the same pixels, every one", plain[2] == optioned[2],
                     f"{differing} bytes differ")


def box_painted(x, path):
    """A screenshot of the error box once it is up and its text drawn."""
    boxes = x.find_windows("^Stelvaro$")
    if not boxes:
        return None
    x.screenshot(path, x.geometry(boxes[0]))
    width, height, raw = harness.rgb_pixels(path)
    dark = sum(1 for i in range(0, len(raw), 3) if sum(raw[i:i + 3]) < 200)
    return path if dark > width * height // 50 else None


def test_huge_field(checks, pyatspi, ui, x, out_dir):
    harness.step("a mebibyte in the wrist field, then Go")
    wrist = ui.find(pyatspi.ROLE_TEXT, "Ваш обхват запястья:")
    wrist.queryEditableText().setTextContents("7" * HUGE_FIELD + "x")
    checks.require("the wrist field holds the whole text",
                   harness.poll(lambda: wrist.queryText().characterCount == HUGE_FIELD + 1, harness.UI_TIMEOUT))
    x.click_at(*ui.centre(ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! ")))
    started = time.monotonic()
    shot = harness.poll(lambda: box_painted(x, os.path.join(out_dir, "huge_field_box.png")), HUGE_FIELD_DEADLINE)
    took = time.monotonic() - started
    if not checks.check(f"the error box is up and painted within {HUGE_FIELD_DEADLINE:.0f} s",
                        shot is not None, f"not after {took:.1f} s"):
        return
    x.key("Return")
    checks.check("Enter closes the box and the window answers again",
                 harness.poll(lambda: not x.find_windows("^Stelvaro$"), HUGE_FIELD_DEADLINE))


def main():
    import pyatspi

    paths = harness.program_and_output(__doc__)
    if paths is None:
        return 2
    program, out_dir = paths
    checks = harness.Checks()
    proc = None
    session = harness.AccessibleSession("stelvaro-input-")
    try:
        env = session.start(checks)
        x = harness.X(session.display)

        proc, ui = start(pyatspi, program, env)
        test_option_areas(checks, pyatspi, ui, x)
        test_huge_field(checks, pyatspi, ui, x, out_dir)
        harness.stop_process(proc, "Stelvaro")

        test_right_to_left_drop_downs(checks, pyatspi, program, env, x, out_dir)
        test_arguments(checks, pyatspi, program, env, x, out_dir)
    except Exception as error:
        checks.stopped(error)
    finally:
        harness.stop_process(proc, "Stelvaro")
        session.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
