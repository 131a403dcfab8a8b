"""How heavy the page is and how soon its window answers, beside a bare page
with one 615 x 373 box and one label: the bytes each site sends compressed
with gzip, and the median time from navigation to the first interactive
window in headless Chromium: the later of the window's ready mark (its
handlers bound) and the first contentful paint (it shows). First visits go
without the HTTP cache or the service worker: the loading and compiling
included. Return visits go as the browser has them after a first: the page
from its service worker's copy, the bare page from the HTTP cache. The two
pages take turns, so that whatever else the machine does weighs on both
alike.
Usage: page_bench.py SITE_DIR [RUNS]"""
import gzip
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from web_harness import browser, served  # noqa: E402

READY = """const ready = performance.getEntriesByName('stelvaro-window-ready');
const paint = performance.getEntriesByName('first-contentful-paint');
return ready.length && paint.length ? Math.max(ready[0].startTime, paint[0].startTime) : null"""


def compressed_bytes(folder):
    total = 0
    for directory, _, files in os.walk(folder):
        for name in files:
            with open(os.path.join(directory, name), "rb") as file:
                total += len(gzip.compress(file.read(), compresslevel=9))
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


def report(visit, page_ms, bare_ms):
    print(f"first interactive window, {visit} (median of {runs}): site {page_ms:.1f} ms, "
          f"bare page {bare_ms:.1f} ms, ratio {page_ms / bare_ms:.2f}")


def controlled_by_worker(driver, address):
    """Visits until the service worker has installed and taken the page over."""
    for _ in range(20):
        driver.get(address)
        driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        if driver.execute_script("return navigator.serviceWorker.controller !== null"):
            return
    raise RuntimeError("the service worker did not take the page over")


site = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
bare = os.path.join(HERE, "bare")
page_bytes, bare_bytes = compressed_bytes(site), compressed_bytes(bare)
with browser(width=800, height=600) as driver, served(site) as page_address, served(bare) as bare_address:
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    first = alternate(driver, page_address, bare_address, runs)
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
    controlled_by_worker(driver, page_address)
    again = alternate(driver, page_address, bare_address, runs)
print(f"site, gzip-compressed:      {page_bytes} bytes ({page_bytes / 1024:.1f} KiB)")
print(f"bare page, gzip-compressed: {bare_bytes} bytes")
report("first visit", *first)
report("return visit", *again)
