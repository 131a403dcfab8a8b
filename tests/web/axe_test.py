"""axe-core (tests/web/package.json: npm ci) in the page as nginx serves it,
on a desktop screen (1280 x 900) and a phone's (360 x 740, touch): no
violation of axe's rules for WCAG 2.0 to 2.2, A and AA, and of its best
practices, at start, after Go with the twelve lines written, with the error
box open, and with the notice of a new version; the page Russian, its
English parts marked so. Each violation is named with the elements found.
Usage: axe_test.py SITE_DIR"""
import json
import os

from web_harness import (HERE, Checks, browser, choose_scenario_options, element, error_box_text, open_window,
                         served, type_into)

AXE = os.path.join(HERE, "node_modules", "axe-core", "axe.min.js")
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"]
RUN = """const done = arguments[arguments.length - 1];
const TAGS = %s;
axe.run(document, {resultTypes: ['violations'], runOnly: {type: 'tag', values: TAGS}}).then(
  (results) => done(results.violations.map((v) => `${v.id} (${v.impact}): ` +
    v.nodes.map((n) => n.target.join(' ')).slice(0, 6).join(', '))),
  (error) => done([`axe failed: ${error}`]));""" % json.dumps(TAGS)

# The page is Russian; its menu, buttons, caption and messages are English.
LANGUAGE_OF = {"Label1": "ru", "RadioButton1": "ru", "Panel1": "ru", "MainMenu1": "en", "N7": "en", "Button1": "en",
               "Button2": "en", "Button3": "en", "StartError": "en", "UpdateNotice": "en", "caption": "en"}
LANGUAGES = """const of = (e) => e.closest('[lang]').lang;
const parts = Object.fromEntries(%s.map((id) => [id, of(document.getElementById(id))]));
parts.caption = of(document.querySelector('h1.caption'));
return parts""" % [name for name in LANGUAGE_OF if name != "caption"]


def violations(driver, script):
    driver.execute_script(script)
    return driver.execute_async_script(RUN)


if not os.path.exists(AXE):
    raise SystemExit(f"{AXE} is missing: run tools/install-deps.sh web")
with open(AXE, encoding="utf-8") as file:
    axe = file.read()
checks = Checks()
with served() as address:
    for width, height, mobile in [(1280, 900, False), (360, 740, True)]:
        with browser(width=width, height=height, mobile=mobile) as driver:
            driver.set_script_timeout(60)
            where = f"{width} x {height}"
            open_window(driver, address)
            checks.equal(f"{where}: at start", violations(driver, axe), [])
            checks.equal(f"{where}: the languages of the parts", driver.execute_script(LANGUAGES), LANGUAGE_OF)
            type_into(driver, "Edit2", "17")
            type_into(driver, "Edit1", "80")
            choose_scenario_options(driver, tap=lambda e: driver.execute_script("arguments[0].click()", e))
            driver.execute_script("arguments[0].click()", element(driver, "Button1"))
            checks.equal(f"{where}: after Go", violations(driver, axe), [])
            type_into(driver, "Edit2", "abc")
            driver.execute_script("arguments[0].click()", element(driver, "Button1"))
            checks.check(f"{where}: the error box is open", error_box_text(driver) is not None)
            checks.equal(f"{where}: the error box is English", driver.execute_script(
                "return document.getElementById('ErrorBoxText').closest('[lang]').lang"), "en")
            checks.equal(f"{where}: with the error box open", violations(driver, axe), [])
            # As the page shows it once a new version is installed (offline_test.py).
            driver.refresh()
            open_window(driver, address)
            driver.execute_script("document.getElementById('UpdateNotice').hidden = false")
            checks.equal(f"{where}: with the update notice", violations(driver, axe), [])
checks.exit()
