"""Bad input as on the desktop: the error box, a modal dialog captioned with
the application's title, showing the message as plain text; Enter closes it
and gives the focus back to the control that had it (Go, or the field the
menu's Go was chosen from), and the page goes on computing. A mebibyte
pasted, a number past the double's range and a lone separator each give the
box, never a frozen page; a lone separator reads as zero, as everywhere.
Usage: error_box_test.py SITE_DIR"""
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from web_harness import (EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser, choose_scenario_options, element,
                         error_box_text, focused, lines, open_window, served, type_into)

MEBIBYTE = "7" * (1 << 20)
# The field's text as the box quotes it: isolated from the sentence.
FSI, PDI, RLO = "\u2068", "\u2069", "\u202e"
CASES = [
    # (what, the wrist field's text, what the box must say)
    ("letters", "abc", f"'{FSI}abc{PDI}' is not a valid floating point value."),
    ("markup stays text", "<b>x</b>", f"'{FSI}<b>x</b>{PDI}' is not a valid floating point value."),
    ("past the extended range", "1e4933", f"'{FSI}1e4933{PDI}' is not a valid floating point value."),
    ("an override", RLO + "17", f"'{FSI}{RLO}17{PDI}' is not a valid floating point value."),
]
# Where each part of the box's text starts on the screen, from the left.
PARTS_X = """const text = document.getElementById('ErrorBoxText').firstChild;
return arguments[0].map(part => { const range = document.createRange(), at = text.data.indexOf(part);
  range.setStart(text, at); range.setEnd(text, at + 1); return range.getBoundingClientRect().left; });"""

checks = Checks()
with served() as address, browser() as driver:
    open_window(driver, address)
    type_into(driver, "Edit1", "80")
    choose_scenario_options(driver)
    checks.equal("the box's caption is the application's title",
                 driver.execute_script("return document.getElementById('ErrorBoxTitle').textContent"), "stelvaro")
    for what, text, expected in CASES:
        type_into(driver, "Edit2", text)
        element(driver, "Button1").click()
        checks.equal(f"{what}: the box", error_box_text(driver), expected)
        checks.equal(f"{what}: the box is modal", driver.execute_script(
            "return document.getElementById('ErrorBox').matches(':modal')"), True)
        checks.equal(f"{what}: no markup in the box", driver.execute_script(
            "return document.querySelectorAll('#ErrorBoxText *').length"), 0)
        x = driver.execute_script(PARTS_X, ["' is", "is not", "value"])
        checks.check(f"{what}: the sentence reads left to right around the field's text", x == sorted(x), str(x))
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        checks.equal(f"{what}: Enter closes the box", error_box_text(driver), None)
        checks.equal(f"{what}: the focus is back on Go", focused(driver), "Button1")

    # The menu's Go, by the mouse and by its letters, from either field: the
    # focus goes back to that field, as the menu left it there.
    def menu_go_by_mouse():
        element(driver, "N1").click()
        element(driver, "N3").click()

    def menu_go_by_letters():
        ActionChains(driver).key_down(Keys.ALT).send_keys("m").key_up(Keys.ALT).send_keys("g").perform()

    type_into(driver, "Edit2", "abc")
    for field in ("Edit1", "Edit2"):
        for how, choose in (("by the mouse", menu_go_by_mouse), ("by its letters", menu_go_by_letters)):
            element(driver, field).click()
            choose()
            checks.equal(f"menu Go {how} from {field}: the box", error_box_text(driver), CASES[0][2])
            ActionChains(driver).send_keys(Keys.ENTER).perform()
            checks.equal(f"menu Go {how} from {field}: Enter closes the box", error_box_text(driver), None)
            checks.equal(f"menu Go {how} from {field}: the focus is back there", focused(driver), field)

    # A lone separator is a zero, no error.
    type_into(driver, "Edit2", ".")
    element(driver, "Button1").click()
    checks.equal("a lone separator: no box", error_box_text(driver), None)
    checks.equal("a lone separator: a wrist of 0", lines(driver, ["label3"]), ["При запястьи 0 см."])

    # A mebibyte pasted into the field: the box at once, its text shortened
    # to the start and the end.
    driver.execute_script("const f = document.getElementById('Edit2'); f.focus(); f.select();"
                          "document.execCommand('insertText', false, arguments[0])", MEBIBYTE)
    checks.equal("the mebibyte is in the field", len(element(driver, "Edit2").get_attribute("value")), len(MEBIBYTE))
    started = time.monotonic()
    element(driver, "Button1").click()
    shown = WebDriverWait(driver, 10).until(lambda d: error_box_text(d))
    checks.check("a mebibyte: the box shows the text's two ends",
                 shown.startswith(f"'{FSI}777") and shown.endswith(f"777{PDI}' is not a valid floating point value.")
                 and "…" in shown and len(shown) < 2000, shown[:80] + "..." + shown[-80:])
    checks.check("a mebibyte: the page answers", time.monotonic() - started < 10)
    ActionChains(driver).send_keys(Keys.ENTER).perform()
    checks.equal("a mebibyte: the focus is back on Go", focused(driver), "Button1")

    # The page goes on computing after every error.
    type_into(driver, "Edit2", "17")
    element(driver, "Button1").click()
    checks.equal("after the errors, Go computes", lines(driver, NUTRITION_LABELS), EXPECTED_NUTRITION)
    checks.equal("and shows no box", error_box_text(driver), None)
checks.exit()
