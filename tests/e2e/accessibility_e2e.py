#!/usr/bin/python3
"""Stelvaro used the way a screen reader user uses it: every control found by
its accessible name, the measurements set and the options chosen and Go
pressed through the accessibility actions, and the twelve lines read back.

Usage (inside a D-Bus session of its own):
    dbus-run-session -- /usr/bin/python3 accessibility_e2e.py PATH/TO/Stelvaro
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402  (X server, accessibility bus, reading the lines)

# Control role and name → what a screen reader announces, for the controls
# that have no visible caption of their own.
NAMED_FIELDS = {
    "Ваш обхват запястья:": "wrist",
    "Ваш вес в кг": "weight",
    "Протеин, грамм на кг веса": "protein factor",
    "Калорий на фунт веса": "calorie factor",
    "Поправка калорий на цель": "goal offset",
}
GROUPS = ("Ваш образ жизни", "Как набираете вес:", "Чего хотит добиться:", "Пропорции тела", "Питание на день")


def start_and_find(pyatspi, program, env):
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=harness.die_with_parent)
    return proc, harness.poll(lambda: harness.find_program_ui(pyatspi, proc.pid), harness.STARTUP_TIMEOUT)


def main():
    import pyatspi

    program = os.path.abspath(sys.argv[1])
    checks = harness.Checks()
    proc = None
    session = harness.AccessibleSession("stelvaro-a11y-")
    try:
        env = session.start(checks)
        proc, ui = start_and_find(pyatspi, program, env)
        checks.require("the window shows up over AT-SPI", ui is not None)

        fields = {}
        for name, what in NAMED_FIELDS.items():
            try:
                fields[what] = ui.find(pyatspi.ROLE_TEXT, name)
                checks.check(f"the {what} field is named {name!r}", True)
            except harness.Fatal as missing:
                checks.check(f"the {what} field is named {name!r}", False, str(missing))
        for heading in GROUPS:
            found = any(acc.name == heading and acc.getRole() != pyatspi.ROLE_LABEL for acc in ui.walk(ui.frame()))
            checks.check(f"a group is named {heading!r}", found)

        harness.step("fill in, choose, press Go through the accessibility actions")
        fields["wrist"].queryEditableText().setTextContents("17")
        fields["weight"].queryEditableText().setTextContents("80")
        for option in ("Активный", "Нормально", "Сбросить"):
            harness.act(ui.find(pyatspi.ROLE_RADIO_BUTTON, option), "Toggle", "Press", "toggle", "press", "click")
        checks.check("the chosen way of life fills the protein factor field",
                     harness.wait_value(lambda: ui.text_of(fields["protein factor"]), "1.2") == "1.2")
        harness.act(ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! "), "Press", "press", "click")
        harness.expect_lines(checks, ui, "the twelve lines read back as text", harness.EXPECTED_BODY,
                             harness.EXPECTED_NUTRITION)

        harness.exit_through_action(checks, pyatspi, ui, proc)

        # A desktop set to a larger text size (Xft.dpi 120): the window scales
        # itself once, by the height of its text, and not again by the toolkit.
        harness.step("at 120 dots per inch")
        subprocess.run(["xrdb", "-nocpp", "-merge", "-"], input="Xft.dpi: 120\n", text=True, check=True,
                       env=dict(os.environ, DISPLAY=session.display), timeout=harness.UI_TIMEOUT)
        proc, ui = start_and_find(pyatspi, program, env)
        checks.require("the window shows up over AT-SPI at 120 dpi", ui is not None)
        _, _, width, height = ui.extents(ui.find(pyatspi.ROLE_PUSH_BUTTON, "Go ! "))
        # 75x25 at 96 dpi; the text height grows from 13 to at least 16 pixels.
        checks.check("the Go button grows with the text size", width >= 75 * 16 // 13 and height >= 25 * 16 // 13,
                     f"{width}x{height}")
        checks.check("but by no more than the text does (no second scaling)", width <= 75 * 18 // 13 + 1,
                     f"{width}x{height}")
    except Exception as error:
        checks.stopped(error)
    finally:
        harness.stop_process(proc, "Stelvaro")
        session.close()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
