"""The window's keys in the page: Tab in the window's tab order, reaching the
option groups as the browser's radio groups are (the checked option, or the
first while none is) and then the banner's link, arrows among a parent's
controls checking the options they reach, Enter on the push buttons and the
banner, Shift+Enter on Go (body lines only), the menu's access letters, the
menu bar read right to left for a right-to-left language, and an edit field
entered by Tab selecting its text.
Usage: keyboard_test.py SITE_DIR"""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from web_harness import (BODY_LABELS, EXPECTED_BODY, EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser,
                         choose_scenario_options, element, focused, lines, open_window, served, type_into)


def factors(driver):
    return [element(driver, name).get_attribute("value") for name in ("Edit3", "Edit4", "Edit5")]


def press(driver, *keys, modifier=None):
    chain = ActionChains(driver)
    if modifier:
        chain.key_down(modifier)
    for key in keys:
        chain.send_keys(key)
    if modifier:
        chain.key_up(modifier)
    chain.perform()


def walk(driver, steps, modifier=None):
    visited = []
    for _ in range(steps):
        press(driver, Keys.TAB, modifier=modifier)
        visited.append(focused(driver))
    return visited


checks = Checks()
with served() as address, browser() as driver:
    open_window(driver, address)
    driver.execute_script("window.opened = []; window.open = (...args) => { window.opened.push(args); return null; }")
    checks.equal("the focus starts on Go", focused(driver), "Button1")
    # Panels are no stops, the factor fields are; each group is one stop, at
    # its first option while none is checked; the banner's link comes last.
    tab_order = ["Edit2", "Button2", "Button3", "Edit1", "Edit3", "Edit4", "Edit5",
                 "RadioButton1", "RadioButton4", "RadioButton7", "Image1", "Button1"]
    checks.equal("Tab at start", walk(driver, 12), tab_order)
    checks.equal("Shift+Tab at start", walk(driver, 12, Keys.SHIFT), list(reversed(tab_order[:-1])) + ["Button1"])

    # By the keyboard alone: each group reached by Tab, its option chosen by
    # Space or an arrow, the banner's link followed by Enter.
    walk(driver, 7)
    press(driver, Keys.TAB, Keys.SPACE)
    checks.equal("Space checks the way of life's first option", element(driver, "Edit3").get_attribute("value"), "0.8")
    press(driver, Keys.ARROW_RIGHT)
    press(driver, Keys.TAB, Keys.ARROW_RIGHT, Keys.TAB, Keys.ARROW_RIGHT)
    checks.equal("the three factors chosen by keys", factors(driver), ["1.2", "17", "-497"])
    press(driver, Keys.TAB)
    checks.equal("the banner's link takes the focus", focused(driver), "Image1")
    press(driver, Keys.ENTER)
    checks.equal("Enter on the banner opens the home page", driver.execute_script("return window.opened"),
                 [["https://stelvaro.org/", "_blank", "noopener"]])
    press(driver, Keys.TAB)
    checks.equal("and Tab goes on to Go", focused(driver), "Button1")

    element(driver, "RadioButton5").click()
    element(driver, "Edit5").click()
    checks.equal("Tab reaches each group's checked option", walk(driver, 3),
                 ["RadioButton2", "RadioButton5", "RadioButton8"])

    # Arrows move among the options of the group and check what they reach.
    press(driver, Keys.TAB, modifier=Keys.SHIFT)
    press(driver, Keys.ARROW_RIGHT)
    checks.equal("Right from Нормально", focused(driver), "RadioButton6")
    checks.equal("Трудно checked by the arrow", element(driver, "Edit4").get_attribute("value"), "18")
    press(driver, Keys.ARROW_RIGHT)
    checks.equal("Right wraps in the group", focused(driver), "RadioButton4")
    checks.equal("Легко checked by the arrow", element(driver, "Edit4").get_attribute("value"), "16")
    element(driver, "RadioButton5").click()
    # On a push button the arrows move among the window's own controls,
    # panels included.
    element(driver, "Button2").click()
    press(driver, Keys.ARROW_RIGHT)
    checks.equal("Right from Clear", focused(driver), "Panel1")
    press(driver, Keys.ARROW_LEFT, Keys.ARROW_LEFT)
    checks.equal("Left twice from Panel1", focused(driver), "Edit2")

    # Enter on Go runs Go; Shift+Enter the body proportions only.
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    choose_scenario_options(driver)
    element(driver, "Button2").click()
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    driver.execute_script("document.getElementById('Button1').focus()")
    press(driver, Keys.ENTER, modifier=Keys.SHIFT)
    checks.equal("Shift+Enter: the body lines", lines(driver, BODY_LABELS), EXPECTED_BODY)
    checks.equal("Shift+Enter: no nutrition", lines(driver, NUTRITION_LABELS), [""] * 4)
    checks.equal("Shift+Enter keeps the focus on Go", focused(driver), "Button1")
    press(driver, Keys.ENTER)
    checks.equal("Enter on Go: the nutrition", lines(driver, NUTRITION_LABELS), EXPECTED_NUTRITION)
    press(driver, Keys.TAB, Keys.TAB)
    press(driver, Keys.ENTER)
    checks.equal("Enter on Clear clears", lines(driver, BODY_LABELS + NUTRITION_LABELS), [""] * 12)

    # The menu: the bar's letters at build, the drop-down's at its opening.
    checks.equal("the bar's letters", driver.execute_script(
        "return [...document.querySelectorAll('.menu-bar-entry u')].map(u => u.textContent)"), ["M", "S", "U"])
    checks.equal("no drop-down letters before it opens", driver.execute_script(
        "return document.querySelectorAll('.menu-entry u').length"), 0)
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    press(driver, "m", modifier=Keys.ALT)
    checks.equal("Alt+M opens the menu", element(driver, "N2").is_displayed(), True)
    checks.equal("the drop-down's letters", driver.execute_script(
        "return [...document.querySelectorAll('#N2 u, #N3 u, #N4 u')].map(u => u.textContent)"), ["C", "G", "E"])
    press(driver, "g")
    checks.equal("G chooses Go !", lines(driver, NUTRITION_LABELS), EXPECTED_NUTRITION)
    checks.equal("the drop-down closes", element(driver, "N2").is_displayed(), False)
    checks.equal("the focus goes back to the weight field", focused(driver), "Edit1")
    press(driver, "s", modifier=Keys.ALT)
    press(driver, Keys.ESCAPE)
    checks.equal("Escape closes the drop-down", element(driver, "N6").is_displayed(), False)
    checks.equal("and gives the focus back", focused(driver), "Edit1")

    # Entered by Tab, an edit field selects its text: typing replaces it.
    element(driver, "Button1").click()
    press(driver, Keys.TAB)
    press(driver, "2", "0")
    checks.equal("Tab into the wrist field selects its text", element(driver, "Edit2").get_attribute("value"), "20")


def bar_from_left(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('.menu-bar-entry')]"
        ".sort((a, b) => a.getBoundingClientRect().left - b.getBoundingClientRect().left).map(e => e.id)")


# The bar reads right to left where the user's languages include one written
# so, from the bar's right end, its drop-downs opening leftwards; their
# entries keep reading left to right.
for language, expected in (("en-US", ["N1", "N5", "N7"]), ("he-IL", ["N7", "N5", "N1"])):
    with served() as address, browser(language=language) as driver:
        open_window(driver, address)
        checks.equal(f"{language}: the bar from the left", bar_from_left(driver), expected)
        bar = driver.execute_script("return document.getElementById('MainMenu1').getBoundingClientRect()")
        first = driver.execute_script("return document.getElementById('N1').getBoundingClientRect()")
        at_right_end = bar["right"] - first["right"] < 1
        checks.equal(f"{language}: Menu at the bar's right end", at_right_end, language == "he-IL")
        press(driver, "m", modifier=Keys.ALT)
        drop_down = driver.execute_script("return document.getElementById('N2').parentElement.getBoundingClientRect()")
        checks.check(f"{language}: the drop-down under its entry, on the side it reads from",
                     abs((drop_down["right"] - first["right"]) if language == "he-IL"
                         else (drop_down["left"] - first["left"])) < 1, f"{drop_down} under {first}")
        entries = driver.execute_script(
            "return ['N2', 'N3', 'N4'].map(id => document.getElementById(id).getBoundingClientRect().top)")
        checks.equal(f"{language}: its entries top to bottom", entries, sorted(entries))
        checks.equal(f"{language}: and reading left to right", driver.execute_script(
            "return getComputedStyle(document.getElementById('N2')).direction"), "ltr")
# On a phone the same keys do the whole scenario, in the order of the screen:
# the measurements, an option of each group, Go, and the twelve lines.
with served() as address, browser(width=360, height=740) as driver:
    open_window(driver, address)
    checks.equal("phone: the touch arrangement", driver.execute_script(
        "return getComputedStyle(document.getElementById('Form1')).display"), "grid")
    while focused(driver) != "Edit2":
        press(driver, Keys.TAB)
    press(driver, "1", "7", Keys.TAB, "8", "0")
    press(driver, Keys.TAB, Keys.ARROW_RIGHT, Keys.TAB, Keys.ARROW_RIGHT, Keys.TAB, Keys.ARROW_RIGHT)
    checks.equal("phone: the three factors chosen by keys", factors(driver), ["1.2", "17", "-497"])
    press(driver, Keys.TAB)
    checks.equal("phone: Tab goes on to Go", focused(driver), "Button1")
    press(driver, Keys.ENTER)
    checks.equal("phone, by keys: the twelve lines", lines(driver, BODY_LABELS + NUTRITION_LABELS),
                 EXPECTED_BODY + EXPECTED_NUTRITION)
checks.exit()
