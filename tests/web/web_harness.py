"""What the page's tests share: the built site served by nginx on 127.0.0.1, headless
Chromium driven through Debian's chromedriver, and the expected result lines
of the scenario every window of the program answers alike."""
import contextlib
import importlib.util
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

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


NGINX_SITE = os.path.join(HERE, "..", "..", "web", "nginx", "stelvaro.conf")
BROTLI_MODULE = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so"
NGINX_MAIN = """daemon off;
worker_processes 1;
pid {prefix}/nginx.pid;
error_log {prefix}/error.log;
{user}
load_module {module};
events {{ worker_connections 256; }}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    log_format sent '$request_uri $status $bytes_sent';
    access_log {prefix}/access.log sent;
    sendfile on;
    client_body_temp_path {prefix}/client;
    proxy_temp_path {prefix}/proxy;
    fastcgi_temp_path {prefix}/fastcgi;
    uwsgi_temp_path {prefix}/uwsgi;
    scgi_temp_path {prefix}/scgi;
    include {prefix}/site.conf;
}}
"""
# A folder as it is, for the benchmark's bare page: no headers, no compression.
PLAIN_SITE = "server {\n    listen 80;\n    root /var/www/stelvaro;\n}\n"


def site_config(port, folder, text):
    """The site's server block on 127.0.0.1:`port` with `folder` for its root."""
    listen, root = "    listen 80;\n", "    root /var/www/stelvaro;\n"
    if listen not in text or root not in text:
        raise RuntimeError("the nginx site has no 'listen 80;' or 'root /var/www/stelvaro;' line to set")
    text = text.replace("    listen [::]:80;\n", "")
    return text.replace(listen, f"    listen 127.0.0.1:{port};\n").replace(root, f"    root {folder};\n")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


PROBE = "/harness-readiness-probe"


def answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1) as connection:
            connection.sendall(b"HEAD " + PROBE.encode() + b" HTTP/1.0\r\n\r\n")
            return connection.recv(12).startswith(b"HTTP/1.")
    except OSError:
        return False


ACCESS_LOGS = {}


def requests_served(address):
    """What the server at `address` has answered so far: (path, status, bytes
    sent with the headers), the readiness probes left out."""
    with open(ACCESS_LOGS[address], encoding="utf-8") as log:
        entries = [line.split() for line in log if line.strip()]
    return [(path, int(status), int(sent)) for path, status, sent in entries if path != PROBE]


@contextlib.contextmanager
def served(site=None, plain=False):
    """The site served by nginx (web/nginx/stelvaro.conf, or a plain server)
    on a free port of 127.0.0.1, in the foreground with folders of its own;
    yields its address once it answers and stops it by its process id."""
    folder = os.path.abspath(site or SITE)
    prefix = tempfile.mkdtemp(prefix="stelvaro-nginx-")
    try:
        for _ in range(5):  # another program may take the port first
            port = free_port()
            with open(NGINX_SITE, encoding="utf-8") as source:
                text = PLAIN_SITE if plain else source.read()
            with open(os.path.join(prefix, "site.conf"), "w", encoding="utf-8") as config:
                config.write(site_config(port, folder, text))
            # As root its workers would be nobody, who may not read the folder.
            user = "user root;" if hasattr(os, "geteuid") and os.geteuid() == 0 else ""
            with open(os.path.join(prefix, "nginx.conf"), "w", encoding="utf-8") as config:
                config.write(NGINX_MAIN.format(prefix=prefix, user=user, module=BROTLI_MODULE))
            server = subprocess.Popen([installed("STELVARO_NGINX", "nginx"), "-p", prefix, "-c",
                                       os.path.join(prefix, "nginx.conf"), "-e", os.path.join(prefix, "error.log")],
                                      stdout=subprocess.DEVNULL)
            try:
                deadline = time.monotonic() + 10
                while server.poll() is None and not answers(port) and time.monotonic() < deadline:
                    time.sleep(0.02)
                if server.poll() is None and answers(port):
                    address = f"http://127.0.0.1:{port}/"
                    ACCESS_LOGS[address] = os.path.join(prefix, "access.log")
                    yield address
                    return
            finally:
                stop(server)
        log = os.path.join(prefix, "error.log")
        with open(log, encoding="utf-8", errors="replace") if os.path.exists(log) else contextlib.nullcontext() as text:
            raise RuntimeError("nginx did not start: " + (text.read()[-2000:] if text else "no error log"))
    finally:
        shutil.rmtree(prefix, ignore_errors=True)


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
        wait_for_text_sizes(driver, prefs or {})
        yield driver
    finally:
        driver.quit()
        stop(service.process)
        shutil.rmtree(profile, ignore_errors=True)


# The browser hands its preferences to the page's renderer a moment after it
# starts; a page loaded before then would be laid out at the default sizes,
# which no reader with those settings ever sees.
TEXT_SIZES = ("const probe = (style) => { const p = document.createElement('p'); p.style.cssText = style;"
              " p.textContent = '0'; document.documentElement.append(p);"
              " const size = parseFloat(getComputedStyle(p).fontSize); p.remove(); return size; };"
              " return [probe('font-size: 1px'), probe('')];")


def wait_for_text_sizes(driver, prefs):
    minimum = prefs.get("webkit.webprefs.minimum_font_size")
    default = prefs.get("webkit.webprefs.default_font_size")
    if minimum is None and default is None:
        return
    driver.get("about:blank")
    WebDriverWait(driver, 10).until(lambda d: (lambda sizes: (minimum is None or sizes[0] >= minimum)
                                               and (default is None or sizes[1] == default))(
        d.execute_script(TEXT_SIZES)))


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
