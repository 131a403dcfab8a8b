"""The window's layout in the page. At 615 CSS pixels every control stands
at its designed place and size, scaled by the measured text height as the
other windows scale it, and so it does before the program has loaded (the
touch arrangement: touch_test.py). A screenshot is saved
(STELVARO_WEB_SCREENSHOTS).
Usage: layout_test.py SITE_DIR"""
import os
import re

from selenium.webdriver.support.ui import WebDriverWait

from web_harness import WINDOW_CAPTION, Checks, browser, element, open_window, screenshot, served

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "form", "form_layout.cpp")
ROW = re.compile(r'\{Id::(\w+), "\w+", K::(\w+), (kOnWindow|Id::\w+), (-?\d+), (-?\d+), (-?\d+), (-?\d+),')


def designed_rows():
    with open(TABLE, encoding="utf-8") as table:
        return [(name, kind, None if parent == "kOnWindow" else parent[4:], *map(int, numbers))
                for name, kind, parent, *numbers in ROW.findall(table.read())]


def mul_div(a, b, c):
    """a × b / c, halves away from zero, as window sizes are rounded."""
    product = a * b
    return (product + c // 2) // c if product >= 0 else -((-product + c // 2) // c)


def expected_place(kind, left, top, width, height, text_height):
    if text_height == 13:
        return [left, top, width, height]
    edges = [mul_div(v, text_height, 13) for v in (left, top, left + width, top + height)]
    if kind == "Edit":
        edges[3] = edges[1] + text_height + 8
    return [edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]]


RECT = """const e = document.getElementById(arguments[0]).getBoundingClientRect();
const p = (arguments[1] ? document.getElementById(arguments[1]) : document.getElementById('Form1'))
  .getBoundingClientRect();
return [e.left - p.left, e.top - p.top, e.width, e.height].map(Math.round);"""
NO_HORIZONTAL_SCROLL = "return document.documentElement.scrollWidth <= document.documentElement.clientWidth"

checks = Checks()
rows = designed_rows()
checks.equal("the table has every control", len(rows), 40)
with served() as address:
    with browser(width=615, height=480) as driver:
        open_window(driver, address)
        checks.equal("615 px wide: the viewport", driver.execute_script("return innerWidth"), 615)
        text_height = int(element(driver, "Window").get_attribute("data-text-height"))
        for name, kind, parent, left, top, width, height in rows:
            actual = driver.execute_script(RECT, name, parent)
            expected = expected_place(kind, left, top, width, height, text_height)
            if kind == "Label":  # as wide as its caption
                actual, expected = actual[:2] + actual[3:], expected[:2] + [text_height if height == 13 else expected[3]]
            checks.equal(f"615 px: {name} at its place", actual, expected)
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
        for name, kind, parent, left, top, width, height in rows:
            actual = driver.execute_script(RECT, name, parent)
            expected = expected_place(kind, left, top, width, height, 13)
            if kind == "Label":  # as wide as its caption
                actual, expected = actual[:2] + actual[3:], expected[:2] + expected[3:]
            checks.equal(f"before the program: {name} at its place", actual, expected)
        checks.equal("before the program: the panels in their colours", driver.execute_script(
            "return ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5']"
            ".map(p => getComputedStyle(document.getElementById(p)).backgroundColor)"),
            [driver.execute_script("const probe = document.createElement('i'); probe.style.color = 'Field';"
                                   "document.body.append(probe); return getComputedStyle(probe).color")] * 2
            + ["rgb(192, 192, 192)"] * 3)

checks.exit()
