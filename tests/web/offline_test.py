"""The site installable, offline and updated: the browser finds nothing
missing to install it as an application (manifest, icons, worker); once
loaded, the service worker keeps every file, so that with the server stopped a reload still computes; a new version
served (another cache name) replaces the kept files and the old cache, and
the open page says so quietly instead of reloading itself.
Usage: offline_test.py SITE_DIR"""
import json
import os
import re
import shutil
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

from web_harness import (EXPECTED_NUTRITION, NUTRITION_LABELS, SITE, Checks, browser, choose_scenario_options,
                         element, lines, open_window, served, type_into)

CONTROLLED = "return !!navigator.serviceWorker.controller"
NOTICE_SHOWN = "return !document.getElementById('UpdateNotice').hidden"
CACHE_NAMES = "const done = arguments[arguments.length - 1]; caches.keys().then(done)"


def computes(driver):
    type_into(driver, "Edit2", "17")
    type_into(driver, "Edit1", "80")
    choose_scenario_options(driver)
    element(driver, "Button1").click()
    return lines(driver, NUTRITION_LABELS) == EXPECTED_NUTRITION


def rewrite(site, name, change):
    """A file of the site changed; its compressed copies go, so that the
    server sends the change."""
    with open(f"{site}/{name}", encoding="utf-8") as file:
        text = file.read()
    with open(f"{site}/{name}", "w", encoding="utf-8") as file:
        file.write(change(text))
    for suffix in (".gz", ".br"):
        if os.path.exists(f"{site}/{name}{suffix}"):
            os.remove(f"{site}/{name}{suffix}")


checks = Checks()
site = tempfile.mkdtemp(prefix="stelvaro-site-")
try:
    shutil.copytree(SITE, site, dirs_exist_ok=True)
    with browser() as driver:
        with served(site) as address:
            open_window(driver, address)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(CONTROLLED))
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            checks.equal("the manifest reads without errors", manifest.get("errors"), [])
            parsed = json.loads(manifest["data"])
            checks.equal("the manifest's id, theme colour and icons to install",
                         [parsed["id"], parsed["theme_color"],
                          sorted((i["sizes"], i.get("purpose", "any")) for i in parsed["icons"])],
                         ["./", driver.execute_script("return document.querySelector('meta[name=theme-color]').content"),
                          [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable"), ("any", "any")]])
            checks.equal("installable", driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
            first_cache = driver.execute_async_script(CACHE_NAMES)
            checks.equal("one cache of the site", len(first_cache), 1)
            checks.equal("the first install: no notice", driver.execute_script(NOTICE_SHOWN), False)
            # A new version: another page and another cache name.
            rewrite(site, "index.html",
                    lambda text: text.replace("<title>", '<meta name="stelvaro-test" content="new version">\n<title>'))
            rewrite(site, "service-worker.js",
                    lambda text: re.sub(r"'stelvaro-[0-9a-f]+'", "'stelvaro-0000000000000000'", text))
            driver.refresh()
            driver.execute_script("window.typedBeforeTheUpdate = true")
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_async_script(CACHE_NAMES) == ["stelvaro-0000000000000000"])
            checks.check("the new version's cache replaces the old one", True)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(NOTICE_SHOWN))
            checks.equal("the page says a new version is there, and does not reload by itself",
                         driver.execute_script("return [document.getElementById('UpdateNotice').textContent,"
                                               "window.typedBeforeTheUpdate === true]"),
                         ["A new version of Stelvaro has been installed: reload the page to use it.", True])
            address_kept = address
        # The server is stopped: everything comes from the worker's cache.
        driver.get(address_kept)
        open_window(driver, address_kept)
        checks.equal("offline: the new version's page", driver.execute_script(
            "const m = document.querySelector('meta[name=stelvaro-test]'); return m && m.content"), "new version")
        checks.check("offline: the page still computes", computes(driver))
finally:
    shutil.rmtree(site, ignore_errors=True)
checks.exit()
