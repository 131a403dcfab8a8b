#!/usr/bin/env python3
"""The Windows window end to end: Stelvaro.exe under Wine, in a Wine prefix of
its own with a virtual desktop, on an Xvfb of its own; driven by real input
(xdotool) and read back from outside through the Win32 API (window_probe.exe).

Usage: window_e2e.py STELVARO.exe WINDOW_PROBE.exe OUTPUT_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

# Wine starts each program slowly: its own allowance.
WINE_TIMEOUT = 60.0
BAD_WRIST_MESSAGE = "'\u2068abc\u2069' is not a valid floating point value."
DESIGNED_FRAME = (375, 30, 615, 373)
# A dark scheme as a user sets it (registry names of the system colours): pale
# text on dark faces, which would leave the option captions on the fixed
# silver panels at about 1.5 : 1.
DARK_SCHEME = {"WindowText": (230, 230, 230), "ButtonText": (230, 230, 230), "ButtonFace": (32, 32, 32),
               "InfoWindow": (45, 45, 48), "Window": (20, 20, 20)}
MINIMUM_TEXT_CONTRAST = 4.5
OPTIONS = [f"RadioButton{n}" for n in range(1, 10)]


class WinePrefix:
    """A 64-bit prefix in a temporary folder, booted, with the virtual desktop
    that gives its windows the keyboard focus without a window manager; its
    server stays up until stop(), which ends it by the prefix (wineserver -k)."""

    def __init__(self, display):
        self.path = tempfile.mkdtemp(prefix="stelvaro-wine-window.")
        self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=self.path, WINEARCH="win64",
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        # A "." locale: the lines are compared with the Linux window's.
                        LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8")

    def run(self, *args, timeout=WINE_TIMEOUT):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout)

    def start(self):
        self.run("wine", "wineboot", "--init", timeout=180)
        self.run("wineserver", "-w", timeout=180)
        for key, value, data in ((r"HKCU\Software\Wine\Explorer", "Desktop", "Default"),
                                 (r"HKCU\Software\Wine\Explorer\Desktops", "Default", "1024x768")):
            self.run("wine", "reg", "add", key, "/v", value, "/d", data, "/f")
        # The desktop setting takes effect with the next server, which then
        # stays up (-p) so that no program starts while one is ending; the
        # first program brings up the prefix's services, given no streams.
        self.run("wineserver", "-w", timeout=180)
        if not os.path.exists(os.path.join(self.path, "system.reg")):
            raise harness.Fatal("the Wine prefix did not boot")
        subprocess.run(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        subprocess.run(["wine", "cmd", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)

    def stop(self):
        try:
            self.run("wineserver", "-k", timeout=30)
            self.run("wineserver", "-w", timeout=30)
        finally:
            shutil.rmtree(self.path, ignore_errors=True)


class Probe:
    def __init__(self, prefix, probe):
        self.prefix = prefix
        self.probe = probe

    def run(self, *args):
        result = self.prefix.run("wine", self.probe, *args, timeout=WINE_TIMEOUT + 30)
        return result.returncode, result.stdout.replace("\r\n", "\n")

    def controls(self):
        """{name: (class, x, y, checked, focused, text, (left, top, width, height))}, with
        the screen centre (x, y) and the screen rectangle."""
        _, out = self.run("controls")
        found = {}
        for line in out.splitlines():
            name, cls, x, y, width, height, left, top, checked, focused, *text = line.split("\t")
            found[name] = (cls, int(x), int(y), checked == "1", focused == "1", "\t".join(text),
                           (int(left), int(top), int(width), int(height)))
        return found

    def form(self):
        _, out = self.run("form")
        fields = out.rstrip("\n").split("\t")
        return {"title": fields[0], "rect": tuple(int(v) for v in fields[1:5]), "focused": fields[5],
                "owner_class": fields[6], "owner_title": fields[7]}

    def box(self):
        code, out = self.run("box")
        return tuple(out.rstrip("\n").split("\t")) if code == 0 else None


def lines(controls):
    body = [controls[n][5] for n in ("label3", "Label4", "Label14", "Label15", "Label16", "Label17",
                                      "Label18", "Label19")]
    nutrition = [controls[n][5] for n in ("Label6", "Label8", "Label9", "Label10")]
    return body, nutrition


def check_panel_faces(checks, probe, image):
    """Our own painting, pixel for pixel: each panel's raised outer bevel, its
    lowered inner one and its colour, in the system's colours (silver fixed)."""
    width, _, raw = image

    def at(px, py):
        i = 3 * (py * width + px)
        return tuple(raw[i:i + 3])

    _, out = probe.run("colours")
    colours = {name: tuple(int(v) for v in rgb) for name, *rgb in (l.split("\t") for l in out.splitlines())}
    light, dark = colours["BtnHighlight"], colours["BtnShadow"]
    controls = probe.controls()
    for panel, face in (("Panel1", colours["InfoBk"]), ("Panel2", colours["InfoBk"]),
                        ("Panel3", harness.SILVER), ("Panel4", harness.SILVER), ("Panel5", harness.SILVER)):
        left, top, w, h = controls[panel][6]
        right, bottom = left + w - 1, top + h - 1
        # Away from the corners and from the labels and options on them.
        expected = {"outer top": ((left + 5, top), light), "outer left": ((left, top + 5), light),
                    "outer right": ((right, top + 5), dark), "outer bottom": ((left + 5, bottom), dark),
                    "inner top": ((left + 5, top + 1), dark), "inner left": ((left + 1, top + 5), dark),
                    "inner right": ((right - 1, top + 5), light), "inner bottom": ((left + 5, bottom - 1), light),
                    "interior": ((right - 4, bottom - 4), face)}
        # Panel2 lies over Panel1's bottom row where they share it (unscaled, row 240).
        if panel == "Panel1" and controls["Panel2"][6][1] <= bottom:
            del expected["outer bottom"]
        wrong = {part: (at(*where), want) for part, (where, want) in expected.items() if at(*where) != want}
        checks.check(f"{panel}: bevels and colour as painted", not wrong, f"got, wanted: {wrong}")


def contrast(a, b):
    """The contrast ratio of two sRGB colours, as the guidelines for accessible
    web content define it: 1 to 21."""
    def luminance(rgb):
        linear = [v / 255 / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in rgb]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def check_readable_options(checks, probe, image):
    """Each option's caption as drawn on its silver panel: its strongest pixel
    (right of the mark, about as wide as the option is high) reaches the
    minimum contrast against silver."""
    width, _, raw = image
    controls = probe.controls()
    for option in OPTIONS:
        left, top, w, h = controls[option][6]
        strongest = max(contrast(tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3]), harness.SILVER)
                        for y in range(top, top + h) for x in range(left + h, left + w))
        checks.check(f"{option}'s caption is readable on silver under the dark scheme",
                     strongest >= MINIMUM_TEXT_CONTRAST, f"at most {strongest:.2f} : 1")


def check_readable_marks(checks, probe, image, checked):
    """Each option's mark as drawn on its silver panel, at the middle of the
    classic mark (13 pixels, centred as the system centres it, at the 96 per
    inch this prefix runs at): a checked one's dot dark, an unchecked one's
    disc pale, each at least 3 : 1 against the other."""
    width, _, raw = image
    controls = probe.controls()
    for option in OPTIONS:
        left, top, _, h = controls[option][6]
        mx, my = left + 6, top + h - (h - 13) // 2 - 1 - 13 + 6
        centre = tuple(raw[3 * (my * width + mx):3 * (my * width + mx) + 3])
        if option in checked:
            ok, what = contrast(centre, harness.SILVER) >= 3 and contrast(centre, (255, 255, 255)) >= 3, "dot"
        else:
            ok, what = contrast(centre, (0, 0, 0)) >= 3 and contrast(centre, harness.SILVER) < 3, "disc"
        checks.check(f"{option}'s mark reads as {'checked' if option in checked else 'unchecked'} under the dark "
                     f"scheme", ok, f"its {what} is {centre}")


def expect_results(checks, probe, what):
    """Waits for the twelve lines of 17 cm and 80 kg (active, normally, lose)."""
    want = (harness.EXPECTED_BODY, harness.EXPECTED_NUTRITION)
    got = harness.poll(lambda: (g := lines(probe.controls())) == want and g, harness.UI_TIMEOUT) or \
        lines(probe.controls())
    checks.check(what, got == want, harness.describe(got, *want))


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program, probe_exe, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(out_dir, exist_ok=True)
    checks = harness.Checks()
    xvfb = prefix = proc = None
    try:
        xvfb, display = harness.start_xvfb()
        x = harness.X(display)
        harness.step(f"Wine prefix with a virtual desktop on {display}")
        prefix = WinePrefix(display)
        prefix.start()
        probe = Probe(prefix, probe_exe)

        harness.step("start")
        proc = subprocess.Popen(["wine", program], env=prefix.env, preexec_fn=harness.die_with_parent)
        code, _ = probe.run("wait", str(int(WINE_TIMEOUT)))
        if code != 0:
            x.screenshot(os.path.join(out_dir, "windows_no_window.png"), (0, 0, 1024, 768))
        checks.require("the main window appears", code == 0)
        form = probe.form()
        checks.check("the title bar shows the window's caption", form["title"] == harness.TITLE,
                     repr(form["title"]))
        checks.check("the outer frame stands at 375,30, 615 x 373", form["rect"] == DESIGNED_FRAME,
                     str(form["rect"]))
        checks.check("a hidden application window titled Stelvaro owns the main window",
                     (form["owner_class"], form["owner_title"]) == ("TApplication", "Stelvaro"),
                     f"{form['owner_class']} {form['owner_title']!r}")
        focused = harness.poll(lambda: probe.form()["focused"] == "Button1", harness.UI_TIMEOUT)
        checks.check("at start the Go button has the focus", focused, probe.form()["focused"])
        code, out = probe.run("check")
        print(out, end="")
        checks.check("every control is as the window's definition has it", code == 0)
        shot = os.path.join(out_dir, "windows_at_start.png")
        x.screenshot(shot, (0, 0, 1024, 768))
        check_panel_faces(checks, probe, harness.rgb_pixels(shot))

        harness.step("17 cm, 80 kg, Активный, Нормально, Сбросить, Go, with the mouse and the keyboard")
        controls = probe.controls()

        def click(name):
            x.click_at(controls[name][1], controls[name][2])

        def type_into(name, text):
            click(name)
            harness.poll(lambda: probe.controls()[name][4], harness.UI_TIMEOUT)
            # The classic edit field knows no Ctrl+A: select from the end to the start.
            x.key("End", "shift+Home")
            x.type(text)
            shown = harness.poll(lambda: probe.controls()[name][5] == text, harness.UI_TIMEOUT)
            checks.check(f"{text!r} typed into {name} shows there", shown, probe.controls()[name][5])

        type_into("Edit2", "17")
        type_into("Edit1", "80")
        for option in ("RadioButton2", "RadioButton5", "RadioButton8"):
            click(option)
        chosen = harness.poll(lambda: [n for n, c in probe.controls().items() if c[3]] ==
                              ["RadioButton2", "RadioButton5", "RadioButton8"], harness.UI_TIMEOUT)
        checks.check("the three options clicked are checked, and only they", chosen,
                     str([n for n, c in probe.controls().items() if c[3]]))
        factors = [probe.controls()[n][5] for n in ("Edit3", "Edit4", "Edit5")]
        checks.check("they wrote their factors into the hidden fields", factors == ["1.2", "17", "-497"],
                     str(factors))
        click("Button1")
        expect_results(checks, probe, "Go shows the twelve lines the Linux window shows")
        x.screenshot(os.path.join(out_dir, "windows_after_go.png"), (0, 0, 1024, 768))

        harness.step("Clear, then Go from the keyboard: Tab to the field, Enter on Go")
        click("Button2")
        cleared = harness.poll(lambda: lines(probe.controls()) == (harness.EMPTY_BODY, harness.EMPTY_NUTRITION)
                               and probe.controls()["Edit2"][5] == "", harness.UI_TIMEOUT)
        checks.check("Clear empties the measurements and the twelve lines", cleared)
        type_into("Edit2", "17")
        type_into("Edit1", "80")
        # Edit1 -> Edit3, Edit4, Edit5 -> the checked option of each group ->
        # Button1 again: a full round of the tab order.
        x.key(*["Tab"] * 7)
        on_go = harness.poll(lambda: probe.form()["focused"] == "Button1", harness.UI_TIMEOUT)
        checks.check("Tab goes round the tab order to the Go button", on_go, probe.form()["focused"])
        x.key("Return")
        expect_results(checks, probe, "Enter on the Go button shows the twelve lines")

        harness.step("the arrow keys among the options of a group")
        # From the Go button, Shift+Tab goes back to the last group's checked option.
        x.key("shift+Tab")
        on_option = harness.poll(lambda: probe.form()["focused"] == "RadioButton8", harness.UI_TIMEOUT)
        checks.check("Shift+Tab from Go reaches the goal group's checked option", on_option,
                     probe.form()["focused"])
        x.key("Right")
        moved = harness.poll(lambda: probe.form()["focused"] == "RadioButton9" and
                             probe.controls()["RadioButton9"][3], harness.UI_TIMEOUT)
        checks.check("Right moves to the next option, which becomes checked, as native options do", moved,
                     probe.form()["focused"])
        checks.check("and writes its factor", probe.controls()["Edit5"][5] == "314", probe.controls()["Edit5"][5])
        x.key("Left")
        harness.poll(lambda: probe.controls()["Edit5"][5] == "-497", harness.UI_TIMEOUT)
        x.key("Tab")
        harness.poll(lambda: probe.form()["focused"] == "Button1", harness.UI_TIMEOUT)

        harness.step("a wrist that is not a number")
        type_into("Edit2", "abc")
        click("Button1")
        box = harness.poll(probe.box, WINE_TIMEOUT)
        checks.require("the error box shows", box is not None)
        x.screenshot(os.path.join(out_dir, "windows_error_box.png"), (0, 0, 1024, 768))
        checks.check("the box says the conversion message with a full stop, under the title, with the stop icon",
                     box == ("Stelvaro", BAD_WRIST_MESSAGE, "icon"), str(box))
        x.key("Return")
        gone = harness.poll(lambda: probe.box() is None, harness.UI_TIMEOUT)
        checks.check("OK closes the box", gone)
        back = harness.poll(lambda: probe.form()["focused"] == "Button1", harness.UI_TIMEOUT)
        checks.check("the focus is back on the Go button", back, probe.form()["focused"])
        x.key("Return")
        box = harness.poll(probe.box, WINE_TIMEOUT)
        checks.check("Enter on Go gives the box too", box == ("Stelvaro", BAD_WRIST_MESSAGE, "icon"), str(box))
        x.key("Return")
        gone = harness.poll(lambda: probe.box() is None, harness.UI_TIMEOUT)
        # Had the Enter that failed gone on as a character, the Go button's key
        # filter would compute once more and show a second box.
        again = harness.poll(probe.box, 1.5)
        checks.check("once closed, no second box follows", gone and again is None, str(again))
        # The menu's Go, by its letters, while a field has the focus: after
        # the box the focus is back in that field.
        for field in ("Edit1", "Edit2"):
            click(field)
            harness.poll(lambda: probe.form()["focused"] == field, harness.UI_TIMEOUT)
            x.key("alt+m")
            x.key("g")
            box = harness.poll(probe.box, WINE_TIMEOUT)
            checks.check(f"Menu, Go from {field} gives the box", box == ("Stelvaro", BAD_WRIST_MESSAGE, "icon"),
                         str(box))
            x.key("Return")
            harness.poll(lambda: probe.box() is None, harness.UI_TIMEOUT)
            back = harness.poll(lambda: probe.form()["focused"] == field, harness.UI_TIMEOUT)
            checks.check(f"the focus is back in {field}", back, probe.form()["focused"])

        harness.step("Exit")
        click("Button3")
        try:
            code = proc.wait(timeout=WINE_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        checks.check("Exit ends the program with exit code 0", code == 0, f"exit code {code}")

        harness.step("a dark colour scheme: the captions on the silver panels stay readable")
        for name, rgb in DARK_SCHEME.items():
            prefix.run("wine", "reg", "add", r"HKCU\Control Panel\Colors", "/v", name, "/d",
                       " ".join(str(v) for v in rgb), "/f")
        proc = subprocess.Popen(["wine", program], env=prefix.env, preexec_fn=harness.die_with_parent)
        code, _ = probe.run("wait", str(int(WINE_TIMEOUT)))
        checks.require("the main window appears under the dark scheme", code == 0)
        harness.poll(lambda: probe.form()["focused"] == "Button1", harness.UI_TIMEOUT)
        _, out = probe.run("colours")
        info = tuple(int(v) for v in dict(l.split("\t", 1) for l in out.splitlines())["InfoBk"].split("\t"))
        checks.require("the scheme is the one set", info == DARK_SCHEME["InfoWindow"], str(info))
        # One option checked by a click, as a user would: the system draws it
        # at once, and its mark with it.
        controls = probe.controls()
        x.click_at(controls["RadioButton2"][1], controls["RadioButton2"][2])
        harness.poll(lambda: probe.controls()["RadioButton2"][3], harness.UI_TIMEOUT)
        shot = os.path.join(out_dir, "windows_dark_scheme.png")
        x.screenshot(shot, (0, 0, 1024, 768))
        image = harness.rgb_pixels(shot)
        check_panel_faces(checks, probe, image)
        check_readable_options(checks, probe, image)
        check_readable_marks(checks, probe, image, {"RadioButton2"})
        controls = probe.controls()
        x.click_at(controls["Button3"][1], controls["Button3"][2])
        try:
            code = proc.wait(timeout=WINE_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        checks.check("Exit ends it with exit code 0", code == 0, f"exit code {code}")
    except (harness.Fatal, subprocess.TimeoutExpired, OSError, KeyError, ValueError) as error:
        checks.stopped(error)
    finally:
        if proc is not None and proc.poll() is None:
            proc.kill()
            proc.wait(timeout=10)
        if prefix is not None:
            prefix.stop()
        harness.stop_process(xvfb, "Xvfb")
    sys.exit(checks.summary())


if __name__ == "__main__":
    main()
