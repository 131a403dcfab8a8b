"""The scenario every window of the program answers alike: wrist 17,
weight 80, 'Активный', 'Нормально', 'Сбросить', Go: the twelve lines; Clear
empties them and the two measurements and keeps the choices. In a point
locale and in a comma locale, whose separator the lines then carry. The
links open in a new browsing context that cannot reach back (noopener). A
change of the browser's languages takes effect at once.
Usage: scenario_test.py SITE_DIR"""
from web_harness import (BODY_LABELS, EXPECTED_BODY, EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser,
                         choose_scenario_options, element, lines, open_window, served, type_into,
                         with_separator)

checks = Checks()
with served() as address:
    for language, separator in [("en-US", "."), ("ru-RU", ",")]:
        with browser(language) as driver:
            open_window(driver, address)
            type_into(driver, "Edit2", "17")
            type_into(driver, "Edit1", "80")
            choose_scenario_options(driver)
            checks.equal(f"{language}: the factor fields",
                         [element(driver, e).get_attribute("value") for e in ["Edit3", "Edit4", "Edit5"]],
                         [f"1{separator}2", "17", "-497"])
            element(driver, "Button1").click()
            checks.equal(f"{language}: the body lines", lines(driver, BODY_LABELS),
                         with_separator(EXPECTED_BODY, separator))
            checks.equal(f"{language}: the nutrition lines", lines(driver, NUTRITION_LABELS),
                         with_separator(EXPECTED_NUTRITION, separator))
            element(driver, "Button2").click()
            checks.equal(f"{language}: Clear empties the lines", lines(driver, BODY_LABELS + NUTRITION_LABELS),
                         [""] * 12)
            checks.equal(f"{language}: Clear empties the measurements",
                         [element(driver, e).get_attribute("value") for e in ["Edit2", "Edit1"]], ["", ""])
            checks.equal(f"{language}: Clear keeps the choices",
                         [element(driver, e).find_element("css selector", "input").is_selected()
                          for e in ["RadioButton2", "RadioButton5", "RadioButton8"]], [True] * 3)
            # An emptied label shrinks back to the measure of a blank.
            checks.check(f"{language}: an emptied line is a blank wide",
                         element(driver, "Label4").size["width"] <= 4, element(driver, "Label4").size)
    with browser() as driver:
        open_window(driver, address)
        # What the page asks of the browser, kept instead of opening anything.
        driver.execute_script("window.opened = []; window.open = (...args) => { window.opened.push(args); return null; }")
        element(driver, "Image1").click()
        element(driver, "N7").click()
        element(driver, "N5").click()
        element(driver, "N6").click()
        # The languages changed to Russian: the separator read again.
        driver.execute_script("Object.defineProperty(navigator, 'languages', {get: () => ['ru-RU']});"
                              "dispatchEvent(new Event('languagechange'))")
        element(driver, "RadioButton3").click()
        checks.equal("after a change of languages, the comma", element(driver, "Edit3").get_attribute("value"), "1,7")
        checks.equal("the banner, Update and Help open their links", driver.execute_script("return window.opened"), [
            ["https://stelvaro.org/", "_blank", "noopener"],
            ["https://stelvaro.org/stelvaro.htm", "_blank", "noopener"],
            ["mailto:mirdask@stelvaro.org", "_blank", "noopener"],
        ])
checks.exit()
