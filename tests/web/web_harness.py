"""What the page's tests share: the built site served on 127.0.0.1, headless
Chromium driven through Debian's chromedriver, and the expected result lines
of the scenario every window of the program answers alike."""
import contextlib
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
# The same lines and caption the Linux and Windows windows are checked against.
_spec = importlib.util.spec_from_file_location("e2e_harness", os.path.join(HERE, "..", "e2e", "harness.py"))
_e2e = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_e2e)
EXPECTED_BODY, EXPECTED_NUTRITION, WINDOW_CAPTION = _e2e.EXPECTED_BODY, _e2e.EXPECTED_NUTRITION, _e2e.TITLE

BODY_LABELS = ["label3", "Label4", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"]
NUTRITION_LABELS = ["Label6", "Label8", "Label9", "Label10"]
SITE = os.environ.get("STELVARO_WEB_SITE") or (sys.argv[1] if len(sys.argv) > 1 else "")
# The folder tools/build-web.sh built the site in, for what it leaves beside the site.
BUILD = os.environ.get("STELVARO_WEB_BUILD", "")


def with_separator(lines, separator):
    """The expected lines written with another decimal separator."""
    return [re.sub(r"(\d)\.(\d)", rf"\g<1>{separator}\g<2>", line) for line in lines]


@contextlib.contextmanager
def served(site=None):
    """The site on a free port of 127.0.0.1; yields its address and stops the
    server by its process id."""
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), site or SITE],
                              stdout=subprocess.PIPE, text=True)
    try:
        port = server.stdout.readline().strip()  # printed once it listens
        if not port:
            raise RuntimeError("the test server did not start")
        yield f"http://127.0.0.1:{port}/"
    finally:
        stop(server)


def stop(process):
    if process.poll() is None:
        os.kill(process.pid, signal.SIGTERM)
        process.wait(timeout=10)


def installed(setting, name):
    """A program as the setting `setting` names it, else found on the PATH."""
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} not found: install it (tools/install-deps.sh web) or name it in {setting}")
    return path


@contextlib.contextmanager
def browser(language="en-US", width=800, height=600, mobile=False, prefs=None):
    """Headless Chromium with a profile of its own, in `language`, with
    `prefs` among its preferences (the reader's text sizes, say)."""
    profile = tempfile.mkdtemp(prefix="stelvaro-web-")
    options = webdriver.ChromeOptions()
    options.binary_location = installed("STELVARO_CHROMIUM", "chromium")
    arguments = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}", f"--lang={language}",
                 f"--window-size={width},{height}"]
    # Chromium will not start as root inside its sandbox; any other user keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        arguments.append("--no-sandbox")
    for argument in arguments:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language, **(prefs or {})})
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2.0, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 13) Mobile"})
    environment = {**os.environ, "LANG": language.replace("-", "_") + ".UTF-8", "LANGUAGE": language}
    service = Service(installed("STELVARO_CHROMEDRIVER", "chromedriver"), env=environment)
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        stop(service.process)
        shutil.rmtree(profile, ignore_errors=True)


def open_window(driver, address):
    """Loads the page and waits until the program has taken the window over
    (its ready mark) and Go has the focus."""
    driver.get(address)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return performance.getEntriesByName('stelvaro-window-ready').length > 0")
        or d.execute_script("return !document.getElementById('StartError').hidden"))
    start_error = driver.find_element(By.ID, "StartError")
    if start_error.is_displayed():
        raise AssertionError("the page did not start: " + start_error.text)
    WebDriverWait(driver, 5).until(
        lambda d: d.execute_script("return document.activeElement && document.activeElement.id") == "Button1")


def element(driver, name):
    return driver.find_element(By.ID, name)


def lines(driver, labels):
    return [driver.execute_script("return document.getElementById(arguments[0]).textContent", label)
            for label in labels]


def focused(driver):
    return driver.execute_script(
        "const a = document.activeElement; const c = a && a.closest('[data-component]');"
        "return c ? c.dataset.component : (a ? a.id : null)")


def error_box_text(driver):
    return driver.execute_script(
        "const box = document.getElementById('ErrorBox');"
        "return box && box.open ? document.getElementById('ErrorBoxText').textContent : null")


def screenshot(driver, name):
    folder = os.environ.get("STELVARO_WEB_SCREENSHOTS", tempfile.gettempdir())
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    driver.save_screenshot(path)
    return path


class Checks:
    """Failures collected across a test's cases, each reported; the exit
    status says whether any failed."""

    def __init__(self):
        self.failures = 0

    def check(self, what, ok, detail=""):
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else f": {detail}"), flush=True)
        self.failures += 0 if ok else 1

    def equal(self, what, actual, expected):
        self.check(what, actual == expected, f"got {actual!r}, expected {expected!r}")

    def exit(self):
        sys.exit(1 if self.failures else 0)


def choose_scenario_options(driver, tap=None):
    """'Активный', 'Нормально', 'Сбросить', by click (or by `tap`)."""
    for option in ["RadioButton2", "RadioButton5", "RadioButton8"]:
        (tap or (lambda e: e.click()))(element(driver, option))


def type_into(driver, name, text):
    field = element(driver, name)
    field.clear()
    field.send_keys(text)
