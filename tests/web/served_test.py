"""The site as nginx serves it with web/nginx/stelvaro.conf: each text file
in the encoding the browser accepts (brotli, else gzip, else none; the same
bytes once unpacked) and of its type; the files whose names carry their
contents' hash kept by browsers for good, the rest asked for again; the
page's policy as a header (its <meta>'s and frame-ancestors 'none') with the
referrer and permissions policies, nosniff on every answer, an error's too.
The whole site within 64 KB with brotli; a first visit, the worker's install
included, fetches each file once: at most 1.1 times the site's bytes. The
banner's size is in the page (nothing moves when it arrives) and its picture
has twice the pixels.
Usage: served_test.py SITE_DIR"""
import gzip
import hashlib
import os
import re
import subprocess
import urllib.error
import urllib.request

from selenium.webdriver.support.ui import WebDriverWait

from web_harness import SITE, Checks, browser, open_window, requests_served, served

SITE_BYTES_TARGET = 64_000
FIRST_VISIT_TARGET = 1.1
COMPRESSED = (".html", ".js", ".wasm", ".css", ".svg", ".webmanifest")
TYPES = {".html": "text/html; charset=utf-8", ".js": "application/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".css": "text/css; charset=utf-8", ".svg": "image/svg+xml; charset=utf-8",
         ".webmanifest": "application/manifest+json; charset=utf-8", ".png": "image/png", ".webp": "image/webp"}
KEPT = "public, max-age=31536000, immutable"
HASHED = re.compile(r"\.([0-9a-f]{12})\.[a-z]+$")
CLS = """const done = arguments[arguments.length - 1]; let shift = 0;
new PerformanceObserver((list) => { for (const e of list.getEntries()) shift += e.value; })
  .observe({type: 'layout-shift', buffered: true});
requestAnimationFrame(() => requestAnimationFrame(() => done(shift)));"""


def site_files():
    for directory, _, names in os.walk(SITE):
        for name in sorted(names):
            if not name.endswith((".gz", ".br")):
                yield os.path.relpath(os.path.join(directory, name), SITE)


def fetch(address, path, encoding=None):
    request = urllib.request.Request(address + path, headers={"Accept-Encoding": encoding} if encoding else {})
    try:
        with urllib.request.urlopen(request) as answer:
            return answer.status, answer.headers, answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, error.read()


def unpacked(body, encoding):
    if encoding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    return gzip.decompress(body) if encoding == "gzip" else body


def served_size(path):
    """What the site sends of a file to a browser that takes brotli."""
    full = os.path.join(SITE, path)
    return os.path.getsize(full + ".br" if os.path.exists(full + ".br") else full)


checks = Checks()
with open(os.path.join(SITE, "index.html"), encoding="utf-8") as page_file:
    page = page_file.read()
meta_policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]+)"', page).group(1)

with served() as address:
    for path in site_files():
        with open(os.path.join(SITE, path), "rb") as file:
            raw = file.read()
        extension = os.path.splitext(path)[1]
        url_path = "" if path == "index.html" else path
        for accepted, expected in [("br, gzip", "br"), ("gzip", "gzip"), (None, None)]:
            if extension not in COMPRESSED:
                expected = None
            status, headers, body = fetch(address, url_path, accepted)
            checks.equal(f"{path} ({accepted or 'identity'}): encoding", (status, headers["Content-Encoding"]),
                         (200, expected))
            checks.check(f"{path} ({accepted or 'identity'}): the file's bytes", unpacked(body, headers["Content-Encoding"]) == raw)
        checks.equal(f"{path}: type", headers["Content-Type"], TYPES[extension])
        hashed = HASHED.search(path)
        checks.equal(f"{path}: caching", headers["Cache-Control"], KEPT if hashed else "no-cache")
        if hashed:
            checks.equal(f"{path}: the name's hash is the contents'", hashed.group(1),
                         hashlib.sha256(raw).hexdigest()[:12])
        document = extension in (".html", ".js")
        checks.equal(f"{path}: policies", [headers["Content-Security-Policy"], headers["Referrer-Policy"],
                                           headers["Permissions-Policy"] is not None],
                     [meta_policy + "; frame-ancestors 'none'", "no-referrer", True] if document else
                     [None, None, False])
        checks.equal(f"{path}: nosniff", headers["X-Content-Type-Options"], "nosniff")
    status, headers, _ = fetch(address, "no-such-file")
    checks.equal("a missing file: 404 with the policy and nosniff",
                 (status, "frame-ancestors 'none'" in (headers["Content-Security-Policy"] or ""),
                  headers["X-Content-Type-Options"]), (404, True, "nosniff"))
    for name in re.findall(r'(?:src|href)="([^"]+)"', page):
        checks.equal(f"the page's {name} is there", fetch(address, name)[0], 200)

    site_bytes = sum(served_size(path) for path in site_files())
    checks.check(f"the site with brotli: {site_bytes} bytes, within {SITE_BYTES_TARGET}",
                 site_bytes <= SITE_BYTES_TARGET)

    with browser(width=360, height=740, mobile=True) as driver:
        before = len(requests_served(address))
        open_window(driver, address)
        WebDriverWait(driver, 20).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
        # The worker has its files once the page is under its control.
        driver.execute_async_script("const done = arguments[0];"
                                    "caches.keys().then((names) => caches.open(names[0])).then(() => done())")
        visit = requests_served(address)[before:]
        fetched = [path for path, status, _ in visit if status == 200]
        checks.equal("a first visit fetches each file once", sorted(fetched), sorted(set(fetched)))
        visit_bytes = sum(sent for _, _, sent in visit)
        checks.check(f"a first visit: {visit_bytes} bytes in {len(visit)} requests, at most {FIRST_VISIT_TARGET} "
                     f"times the site's {site_bytes}", visit_bytes <= FIRST_VISIT_TARGET * site_bytes)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script(
            "const i = document.querySelector('#Image1 img'); return i.complete && i.naturalWidth > 0"))
        checks.equal("the banner: its size in the page, twice the pixels in its picture", driver.execute_script(
            "const i = document.querySelector('#Image1 img');"
            "return [i.getAttribute('width') > 0, i.naturalWidth / i.width, i.naturalHeight / i.height]"),
            [True, 2, 2])
    for width, height, mobile in [(360, 740, True), (1280, 900, False)]:
        with browser(width=width, height=height, mobile=mobile) as driver:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            # A slow link, so that the banner comes after the first paint.
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 150, "downloadThroughput": 200_000, "uploadThroughput": 200_000})
            open_window(driver, address)
            checks.equal(f"{width} x {height}: nothing shifts while the page loads",
                         driver.execute_async_script(CLS), 0)
checks.exit()
