"""The window's keys in the page: Tab in the window's tab order (options only
once checked), arrows among a parent's controls checking the options they
reach, Enter on the push buttons, Shift+Enter on Go (body lines only), the
menu's access letters, and an edit field entered by Tab selecting its text.
Usage: keyboard_test.py SITE_DIR"""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from web_harness import (BODY_LABELS, EXPECTED_BODY, EXPECTED_NUTRITION, NUTRITION_LABELS, Checks, browser,
                         choose_scenario_options, element, focused, lines, open_window, served, type_into)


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
    checks.equal("the focus starts on Go", focused(driver), "Button1")
    # Panels are no stops, the factor fields are, unchecked options are not.
    tab_order = ["Edit2", "Button2", "Button3", "Edit1", "Edit3", "Edit4", "Edit5", "Button1"]
    checks.equal("Tab at start", walk(driver, 8), tab_order)
    checks.equal("Shift+Tab at start", walk(driver, 8, Keys.SHIFT), list(reversed(tab_order[:-1])) + ["Button1"])

    element(driver, "RadioButton5").click()
    element(driver, "Edit5").click()
    checks.equal("Tab reaches the checked option, then wraps", walk(driver, 2), ["RadioButton5", "Button1"])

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
checks.exit()
