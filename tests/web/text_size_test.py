"""Text at the reader's size. The page follows the browser's default and
minimum font sizes: the designed window scales by the measured text height
and grows with it; with a text spacing of the reader's own (WCAG 1.4.12)
the window flows as on a touch screen; at 200 % zoom the designed window
still fits, at 400 % it flows. In every case, after Go, every label shows
its whole caption inside its panel (its scroll size within its client
size: every result line shows its number), no two controls overlap that
the design does not overlap, and nothing needs horizontal scrolling.
Screenshots of each are saved (STELVARO_WEB_SCREENSHOTS).
Usage: text_size_test.py SITE_DIR"""
from web_harness import (BODY_LABELS, EXPECTED_BODY, EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser,
                         choose_scenario_options, element, lines, open_window, screenshot, served, type_into)

# The bookmarklet's style: line height 1.5, paragraphs 2 em apart, letters
# 0.12 em, words 0.16 em.
TEXT_SPACING = ("* { line-height: 1.5 !important; letter-spacing: 0.12em !important;"
                " word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }")
CUT_LABELS = """return [...document.querySelectorAll('.label')].filter(e => e.getClientRects().length).filter(e => {
  const r = e.getBoundingClientRect(), p = e.parentElement.getBoundingClientRect();
  return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight || r.right > p.right + 0.5
    || r.bottom > p.bottom + 0.5; }).map(e => e.id + ' ' + e.scrollWidth + '/' + e.clientWidth);"""
OVERLAPS = """const controls = [...document.getElementById('Form1').children].filter(e => e.dataset.component
  && e.getClientRects().length && e.getBoundingClientRect().width > 0);
const pairs = [];
for (const a of controls) for (const b of controls) {
  const r = a.getBoundingClientRect(), s = b.getBoundingClientRect();
  if (a.id < b.id && Math.min(r.right, s.right) - Math.max(r.left, s.left) > 0.5
      && Math.min(r.bottom, s.bottom) - Math.max(r.top, s.top) > 0.5) pairs.push(a.id + '/' + b.id);
}
return pairs;"""
NO_HORIZONTAL_SCROLL = "return document.documentElement.scrollWidth <= document.documentElement.clientWidth"
FLOWING = "return getComputedStyle(document.getElementById('Form1')).display === 'grid'"
WINDOW = "return [document.getElementById('Window').getBoundingClientRect().width, parseFloat(getComputedStyle(" \
         "document.getElementById('Window')).fontSize)]"
CASES = [
    # (what, Chromium preferences, spacing injected, viewport and zoom, designed window expected)
    ("minimum font size 16", {"webkit.webprefs.minimum_font_size": 16}, False, None, True),
    ("default font size 24", {"webkit.webprefs.default_font_size": 24}, False, None, True),
    ("WCAG text spacing", {}, True, None, False),
    ("200 % zoom", {}, False, (640, 450, 2), True),
    ("400 % zoom", {}, False, (320, 225, 4), False),
]


def go(driver):
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    choose_scenario_options(driver)
    element(driver, "Button1").click()


checks = Checks()
with served() as address:
    with browser(width=1280, height=900) as driver:
        open_window(driver, address)
        go(driver)
        designed_overlaps = set(driver.execute_script(OVERLAPS))
        checks.equal("the browser's own sizes: the designed window", driver.execute_script(WINDOW), [615, 11])
        checks.equal("the browser's own sizes: every label whole", driver.execute_script(CUT_LABELS), [])
    for what, prefs, spacing, zoom, designed in CASES:
        with browser(width=1280, height=900, prefs=prefs) as driver:
            if zoom:
                width, height, scale = zoom
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
            open_window(driver, address)
            if spacing:
                driver.execute_script("const sheet = new CSSStyleSheet(); sheet.replaceSync(arguments[0]);"
                                      "document.adoptedStyleSheets = [sheet];", TEXT_SPACING)
            go(driver)
            checks.equal(f"{what}: the lines", lines(driver, BODY_LABELS + NUTRITION_LABELS),
                         EXPECTED_BODY + EXPECTED_NUTRITION)
            checks.equal(f"{what}: {'the designed window' if designed else 'the window flows'}",
                         not driver.execute_script(FLOWING), designed)
            checks.equal(f"{what}: every label shows its whole caption", driver.execute_script(CUT_LABELS), [])
            overlaps = set(driver.execute_script(OVERLAPS))
            checks.equal(f"{what}: no overlap the design does not have",
                         sorted(overlaps - (designed_overlaps if designed else set())), [])
            checks.check(f"{what}: no horizontal scrolling", driver.execute_script(NO_HORIZONTAL_SCROLL))
            if prefs:
                window_width, font_size = driver.execute_script(WINDOW)
                checks.check(f"{what}: the text at least 16 px, the window grown with it",
                             font_size >= 16 and window_width > 615, f"{font_size} px, {window_width} wide")
            print("screenshot:", screenshot(driver, "stelvaro-web-" + what.replace(" ", "-").replace("%", "pc")
                                            + ".png"))
checks.exit()
