"""The window's layout in the page. At 615 CSS pixels every control stands
at its place for the measured text height, as the page builder wrote the
window's rules out for every text height (BUILD_DIR/web/window-places.json,
where tools/build-web.sh SITE_DIR BUILD_DIR leaves it), and so it does
before the program has loaded (the touch arrangement: touch_test.py). A
screenshot is saved (STELVARO_WEB_SCREENSHOTS).
Usage: STELVARO_WEB_BUILD=BUILD_DIR layout_test.py SITE_DIR"""
import json
import os

from selenium.webdriver.support.ui import WebDriverWait

from web_harness import BUILD, WINDOW_CAPTION, Checks, browser, element, open_window, screenshot, served

DESIGN_TEXT_HEIGHT = 13


def placed_controls():
    if not BUILD:
        raise SystemExit("layout_test.py: STELVARO_WEB_BUILD names no build folder")
    with open(os.path.join(BUILD, "web", "window-places.json"), encoding="utf-8") as places:
        return json.load(places)["controls"]


def expected_place(control, text_height):
    """[left, top, width, height] for the text height; a label's size is its
    caption's, one line high: only its corner and height are checked."""
    place = control["places"].get(str(text_height))
    if place is None:
        raise SystemExit(f"layout_test.py: no places for a text height of {text_height}")
    return place[:2] + [text_height] if control["kind"] == "Label" else place


RECT = """const e = document.getElementById(arguments[0]).getBoundingClientRect();
const p = (arguments[1] ? document.getElementById(arguments[1]) : document.getElementById('Form1'))
  .getBoundingClientRect();
return [e.left - p.left, e.top - p.top, e.width, e.height].map(Math.round);"""
NO_HORIZONTAL_SCROLL = "return document.documentElement.scrollWidth <= document.documentElement.clientWidth"

checks = Checks()
controls = placed_controls()
checks.equal("the places name every control", len(controls), 40)
with served() as address:
    with browser(width=615, height=480) as driver:
        open_window(driver, address)
        checks.equal("615 px wide: the viewport", driver.execute_script("return innerWidth"), 615)
        text_height = int(element(driver, "Window").get_attribute("data-text-height"))
        for control in controls:
            actual = driver.execute_script(RECT, control["name"], control["parent"])
            if control["kind"] == "Label":  # as wide as its caption
                actual = actual[:2] + actual[3:]
            checks.equal(f"615 px: {control['name']} at its place", actual, expected_place(control, text_height))
        checks.check("615 px: no horizontal scrolling", driver.execute_script(NO_HORIZONTAL_SCROLL))
        print("screenshot:", screenshot(driver, "stelvaro-web-615.png"))

    # The page shows the window before its program has loaded: every control
    # at its place for the design's text height already. With the module
    # kept from loading, the window stays as the page drew it and says why
    # it does not answer.
    with browser(width=615, height=480) as driver:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*stelvaro.wasm"]})
        driver.get(address)
        WebDriverWait(driver, 20).until(lambda d: element(d, "StartError").is_displayed())
        checks.check("the module missing: the page says the program could not start",
                     element(driver, "StartError").text.startswith("Stelvaro could not start"),
                     element(driver, "StartError").text)
        checks.equal("before the program: the title is the window's caption",
                     driver.execute_script("return document.querySelector('title').textContent"),
                     WINDOW_CAPTION)
        checks.equal("before the program: Go has the focus",
                     driver.execute_script("return document.activeElement.id"), "Button1")
        for control in controls:
            actual = driver.execute_script(RECT, control["name"], control["parent"])
            if control["kind"] == "Label":  # as wide as its caption
                actual = actual[:2] + actual[3:]
            checks.equal(f"before the program: {control['name']} at its place", actual,
                         expected_place(control, DESIGN_TEXT_HEIGHT))
        checks.equal("before the program: the panels in their colours", driver.execute_script(
            "return ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5']"
            ".map(p => getComputedStyle(document.getElementById(p)).backgroundColor)"),
            [driver.execute_script("const probe = document.createElement('i'); probe.style.color = 'Field';"
                                   "document.body.append(probe); return getComputedStyle(probe).color")] * 2
            + ["rgb(192, 192, 192)"] * 3)

checks.exit()
