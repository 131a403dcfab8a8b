"""What a screen reader finds in the page, as the browser computes it: each
edit field named by its prompt, the options as radio groups named by their
captions, the result panels regions whose new lines a status line says
once, as a whole, after Go, the banner a link, and the menu a menu bar. Under a dark scheme and forced
colours every text stays readable (4.5 : 1), the option marks too (3 : 1).
Usage: accessibility_test.py SITE_DIR"""
from web_harness import (EXPECTED_BODY, EXPECTED_NUTRITION, Checks, browser, choose_scenario_options, element,
                         open_window, screenshot, served, type_into)

CASES = [
    # (control, role, accessible name)
    ("Edit2", "textbox", "Ваш обхват запястья:"),
    ("Edit1", "textbox", "Ваш вес в кг"),
    ("Panel3", "radiogroup", "Ваш образ жизни"),
    ("Panel4", "radiogroup", "Как набираете вес:"),
    ("Panel5", "radiogroup", "Чего хотит добиться:"),
    ("Panel1", "region", "Пропорции тела"),
    ("Panel2", "region", "Питание на день"),
    ("Button1", "button", "Go ! "),
    ("Image1", "link", "Stelvaro"),
    ("MainMenu1", "menubar", ""),
    ("N1", "menuitem", "Menu"),
]

COLOURS = """const colour = (e, p) => getComputedStyle(e)[p].match(/\\d+/g).slice(0, 3).map(Number);
const ground = (e) => { for (; e; e = e.parentElement) { const c = getComputedStyle(e).backgroundColor;
  if (!/rgba\\(.*, 0\\)$/.test(c) && c !== 'transparent') return c.match(/\\d+/g).slice(0, 3).map(Number); } };
const texts = [...document.querySelectorAll('.label, .option span, .button, .edit:not(#Edit3):not(#Edit4):not(#Edit5)')];
const marks = [...document.querySelectorAll('.option input')];
return {texts: texts.map(e => [e.id || e.parentElement.id, colour(e, 'color'), ground(e)]),
        marks: marks.map(e => [e.parentElement.id, colour(e, 'borderTopColor'), ground(e.parentElement)])};"""


def contrast(a, b):
    def luminance(rgb):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted([luminance(a), luminance(b)], reverse=True)
    return (high + 0.05) / (low + 0.05)


checks = Checks()
with served() as address, browser() as driver:
    open_window(driver, address)
    for name, role, accessible_name in CASES:
        control = element(driver, name)
        checks.equal(f"{name}: role and name", [control.aria_role, control.accessible_name], [role, accessible_name])
    option = element(driver, "RadioButton7").find_element("css selector", "input")
    checks.equal("an option: a radio named by its caption", [option.aria_role, option.accessible_name],
                 ["radio", "Быстро сбросить"])
    checks.equal("the result panels announce nothing line by line",
                 [element(driver, p).get_attribute("aria-live") for p in ["Panel1", "Panel2"]], [None] * 2)
    status = element(driver, "Announcement")
    checks.equal("a status line says what Go wrote", [status.aria_role, status.text], ["status", ""])
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    choose_scenario_options(driver)
    element(driver, "Button1").click()
    checks.equal("after Go: the twelve lines said once, in reading order",
                 driver.execute_script("return document.getElementById('Announcement').textContent"),
                 "".join(line + "\n" for line in EXPECTED_BODY + EXPECTED_NUTRITION))
    element(driver, "Button2").click()
    checks.equal("Clear says nothing new", driver.execute_script(
        "return document.getElementById('Announcement').textContent.split('\\n').length"), 13)
    checks.equal("the page's language", driver.execute_script("return document.documentElement.lang"), "ru")
    for scheme in [[{"name": "prefers-color-scheme", "value": "dark"}],
                   [{"name": "forced-colors", "value": "active"}],
                   [{"name": "prefers-color-scheme", "value": "dark"}, {"name": "forced-colors", "value": "active"}]]:
        what = " and ".join(f"{f['name']}: {f['value']}" for f in scheme)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": scheme})
        type_into(driver, "Edit2", "17")
        type_into(driver, "Edit1", "80")
        choose_scenario_options(driver)
        element(driver, "Button1").click()  # some lines to read
        colours = driver.execute_script(COLOURS)
        poor = [(name, round(contrast(text, ground), 2)) for name, text, ground in colours["texts"]
                if contrast(text, ground) < 4.5]
        checks.equal(f"{what}: every text readable", poor, [])
        poor = [(name, round(contrast(mark, ground), 2)) for name, mark, ground in colours["marks"]
                if contrast(mark, ground) < 3]
        checks.equal(f"{what}: every option mark visible", poor, [])
        screenshot(driver, "stelvaro-web-" + "-".join(f["value"] for f in scheme) + ".png")
checks.exit()
