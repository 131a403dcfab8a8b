"""How heavy the site is as nginx serves it (web/nginx/stelvaro.conf), and how
soon its window answers beside a bare page with one 615 x 373 box and one
label (served by the same nginx, as it is):

- the bytes of every file as sent to a browser that takes brotli, and to
  one that takes gzip only;
- a first visit: the requests and bytes (headers included) that the server
  answered until the service worker had the page under its control;
- the median time from navigation to the first interactive window in
  headless Chromium: the later of the window's ready mark (its handlers
  bound) and the first contentful paint (it shows). First visits go without
  the HTTP cache or the service worker: the loading and compiling included.
  Return visits go as the browser has them after a first: the page from its
  service worker's copy, the bare page from the HTTP cache. Both from
  127.0.0.1 as it is and over an emulated slow phone link (150 ms round trip,
  1.6 Mbit/s each way, Chromium's network emulation).

The two pages take turns, so that whatever else the machine does weighs on
both alike.
Usage: page_bench.py SITE_DIR [RUNS]"""
import os
import statistics
import sys
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from web_harness import browser, requests_served, served  # noqa: E402

READY = """const ready = performance.getEntriesByName('stelvaro-window-ready');
const paint = performance.getEntriesByName('first-contentful-paint');
return ready.length && paint.length ? Math.max(ready[0].startTime, paint[0].startTime) : null"""
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
             "uploadThroughput": 1_600_000 / 8}
LOCAL = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


def files(folder):
    for directory, _, names in os.walk(folder):
        for name in names:
            if not name.endswith((".gz", ".br")):
                yield os.path.relpath(os.path.join(directory, name), folder).replace(os.sep, "/")


def served_bytes(address, folder, encoding):
    """The bodies' bytes of every file of `folder` as the server sends them."""
    total = 0
    for path in files(folder):
        request = urllib.request.Request(address + ("" if path == "index.html" else path),
                                         headers={"Accept-Encoding": encoding})
        with urllib.request.urlopen(request) as answer:
            total += len(answer.read())
    return total


def ready_time(driver, address):
    driver.get(address)
    ready = None
    while ready is None:
        ready = driver.execute_script(READY)
    return ready


def alternate(driver, page_address, bare_address, runs):
    page_times, bare_times = [], []
    # The first turn warms the browser (or, for a return, the caches) up.
    ready_time(driver, page_address), ready_time(driver, bare_address)
    for _ in range(runs):
        page_times.append(ready_time(driver, page_address))
        bare_times.append(ready_time(driver, bare_address))
    return statistics.median(page_times), statistics.median(bare_times)


def controlled_by_worker(driver, address):
    """Visits until the service worker has installed and taken the page over."""
    for _ in range(20):
        driver.get(address)
        driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        if driver.execute_script("return navigator.serviceWorker.controller !== null"):
            return
    raise RuntimeError("the service worker did not take the page over")


def first_visit(driver, address):
    """Requests and bytes the server answered for one visit of a new browser."""
    before = len(requests_served(address))
    driver.get(address)
    driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    while not driver.execute_script("return navigator.serviceWorker.controller !== null"):
        pass
    visit = requests_served(address)[before:]
    return len(visit), sum(sent for _, _, sent in visit)


def timings(page_address, bare_address, runs, link):
    with browser(width=800, height=600) as driver:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", link)
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        first = alternate(driver, page_address, bare_address, runs)
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
        controlled_by_worker(driver, page_address)
        again = alternate(driver, page_address, bare_address, runs)
    return first, again


site = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
bare = os.path.join(HERE, "bare")
with served(site) as page_address, served(bare, plain=True) as bare_address:
    for encoding in ("br", "gzip"):
        size = served_bytes(page_address, site, encoding)
        print(f"site as served, {encoding:>4}: {size} bytes ({size / 1000:.1f} KB)")
    print(f"bare page as served: {served_bytes(bare_address, bare, 'gzip')} bytes")
    with browser(width=800, height=600) as driver:
        requests, sent = first_visit(driver, page_address)
    print(f"first visit, the worker's install included: {requests} requests, {sent} bytes ({sent / 1000:.1f} KB)")
    for name, link in [("127.0.0.1", LOCAL), ("slow link (150 ms, 1.6 Mbit/s)", SLOW_LINK)]:
        for visit, (page_ms, bare_ms) in zip(("first visit", "return visit"),
                                             timings(page_address, bare_address, runs, link)):
            print(f"first interactive window, {name}, {visit} (median of {runs}): site {page_ms:.1f} ms, "
                  f"bare page {bare_ms:.1f} ms, ratio {page_ms / bare_ms:.2f}", flush=True)
