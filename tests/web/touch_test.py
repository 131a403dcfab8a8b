"""The window where it is touched: a 360 x 740 and a 320 x 568 phone and a
768 x 1024 tablet, each with a touch screen (a coarse pointer). Every
target is at least 44 x 44 pixels, every field's text at least 16 pixels
(a phone zooms into one with less), the error box's OK too; the scenario
works by taps; after Go the results stand in view, uncovered (all twelve
lines on the 360 x 740 phone, at least the first on the smallest); Tab
follows the order on the screen and never reaches the hidden factor
fields. Screenshots of each are saved (STELVARO_WEB_SCREENSHOTS).
Usage: touch_test.py SITE_DIR"""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from web_harness import (BODY_LABELS, EXPECTED_BODY, EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser,
                         choose_scenario_options, element, error_box_text, focused, lines, open_window, screenshot,
                         served)

SCREENS = [(360, 740), (320, 568), (768, 1024)]
TARGETS = "#Button1, #Button2, #Button3, #Edit1, #Edit2, .option, .menu-bar-entry, #Image1"
NO_HORIZONTAL_SCROLL = "return document.documentElement.scrollWidth <= document.documentElement.clientWidth"
# Whether the element's middle, and its top and bottom edges a pixel in,
# are in the viewport and not covered by anything else.
UNCOVERED = """const e = arguments[0], r = e.getBoundingClientRect(), x = r.left + r.width / 2;
return [r.top + 1, r.top + r.height / 2, r.bottom - 1].every(y => {
  if (y < 0 || y > innerHeight) return false;
  const at = document.elementFromPoint(x, y); return !!at && e.contains(at); });"""
# The focusable controls in the order the eye reads them: top to bottom,
# left to right within a line.
SMALL_TEXT = """return [...document.querySelectorAll(arguments[0])].filter(e => e.getClientRects().length)
  .map(e => [e.id || e.parentElement.id, parseFloat(getComputedStyle(e).fontSize)]).filter(([, size]) => size < 16);"""
VISUAL_ORDER = """const stops = [...document.querySelectorAll('[data-component]')].map(e =>
  e.matches('.option') ? e.firstChild : e).filter(e => e.tabIndex >= 0 && e.getClientRects().length > 0);
const at = e => e.getBoundingClientRect();
stops.sort((a, b) => Math.abs(at(a).top - at(b).top) > 2 ? at(a).top - at(b).top : at(a).left - at(b).left);
return stops.map(e => e.closest('[data-component]').dataset.component);"""

checks = Checks()
with served() as address:
    for width, height in SCREENS:
        where = f"{width} x {height}"
        with browser(width=width, height=height, mobile=True) as driver:
            open_window(driver, address)
            checks.equal(f"{where}: the viewport, a coarse pointer",
                         driver.execute_script("return [innerWidth, matchMedia('(pointer: coarse)').matches]"),
                         [width, True])

            def tap(target, what=where):
                """A finger's tap at the middle of the element, once it is scrolled to."""
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", target)
                checks.check(f"{what}: {target.get_attribute('id')} is on top where it is tapped",
                             driver.execute_script(UNCOVERED, target))
                box = driver.execute_script("const r = arguments[0].getBoundingClientRect();"
                                            "return [r.left + r.width / 2, r.top + r.height / 2]", target)
                point = [{"x": box[0], "y": box[1]}]
                driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
                driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

            checks.check(f"{where}: no horizontal scrolling", driver.execute_script(NO_HORIZONTAL_SCROLL))
            small = driver.execute_script(
                "return [...document.querySelectorAll(arguments[0])].map(e => [e.id, e.getBoundingClientRect()])"
                ".filter(([, r]) => r.width < 44 || r.height < 44)"
                ".map(([id, r]) => id + ' ' + Math.round(r.width) + 'x' + Math.round(r.height))", TARGETS)
            checks.equal(f"{where}: every target at least 44 x 44", small, [])
            checks.equal(f"{where}: every text at least 16 px, the fields' too", driver.execute_script(
                SMALL_TEXT, ".label, .option span, .button, input[type=text], .menu-bar button"), [])
            checks.equal(f"{where}: the factor fields are out of the arrangement", driver.execute_script(
                "return ['Edit3', 'Edit4', 'Edit5'].map(n => document.getElementById(n).getClientRects().length)"),
                [0, 0, 0])

            # Tab from the top goes the way the eye does, once round.
            visual = driver.execute_script(VISUAL_ORDER)
            checks.equal(f"{where}: the banner, the measurements, each group's first option, Go, Clear, Exit",
                         visual, ["Image1", "Edit2", "Edit1", "RadioButton1", "RadioButton4", "RadioButton7",
                                  "Button1", "Button2", "Button3"])
            element(driver, "Edit2").click()
            walked = ["Edit2"]
            for _ in range(len(visual)):
                ActionChains(driver).send_keys(Keys.TAB).perform()
                walked.append(focused(driver))
            checks.equal(f"{where}: Tab follows the visual order and wraps", walked, visual[1:] + visual[:2])

            # The scenario by touch.
            for name, text in [("Edit2", "17"), ("Edit1", "80")]:
                tap(element(driver, name))
                driver.execute_cdp_cmd("Input.insertText", {"text": text})
            choose_scenario_options(driver, tap)
            visual = driver.execute_script(VISUAL_ORDER)
            checks.equal(f"{where}: the checked options stand for their groups", visual,
                         ["Image1", "Edit2", "Edit1", "RadioButton2", "RadioButton5", "RadioButton8",
                          "Button1", "Button2", "Button3"])
            tap(element(driver, "Button1"))
            checks.equal(f"{where}, by touch: the body lines", lines(driver, BODY_LABELS), EXPECTED_BODY)
            checks.equal(f"{where}, by touch: the nutrition lines", lines(driver, NUTRITION_LABELS),
                         EXPECTED_NUTRITION)
            shown = [name for name in BODY_LABELS + NUTRITION_LABELS
                     if driver.execute_script(UNCOVERED, element(driver, name))]
            checks.check(f"{where}: after Go the first result line is in view, uncovered",
                         shown[:1] == ["label3"], str(shown))
            if (width, height) == (360, 740):
                checks.equal(f"{where}: after Go all twelve lines are in view", len(shown), 12)
            checks.check(f"{where}: still no horizontal scrolling", driver.execute_script(NO_HORIZONTAL_SCROLL))
            print("screenshot:", screenshot(driver, f"stelvaro-web-touch-{width}x{height}.png"))

            # A bad wrist: the box's OK is a fingertip's target, and a tap closes it.
            tap(element(driver, "Edit2"))
            driver.execute_script("document.execCommand('selectAll'); document.execCommand('insertText', false, 'x')")
            tap(element(driver, "Button1"), where + " again")
            ok = element(driver, "ErrorBoxOk")
            checks.equal(f"{where}: the box's text at least 16 px", driver.execute_script(
                SMALL_TEXT, "#ErrorBox h1, #ErrorBoxText, #ErrorBoxOk"), [])
            checks.check(f"{where}: the box's OK at least 44 x 44", driver.execute_script(
                "const r = arguments[0].getBoundingClientRect(); return r.width >= 44 && r.height >= 44", ok))
            tap(ok, where + " in the box")
            checks.equal(f"{where}: a tap on OK closes the box", error_box_text(driver), None)
checks.exit()
