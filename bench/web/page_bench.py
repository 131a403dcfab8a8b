"""How heavy the page is and how soon its window answers, beside a bare page
with one 615 x 373 box and one label: the bytes each site sends compressed
with gzip, and the median time from navigation to the first interactive
window in headless Chromium: the later of the window's ready mark (its
handlers bound) and the first contentful paint (it shows). Every run goes
without the HTTP cache or the service worker: a first visit's loading, its
compiling included.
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


def ready_times(driver, address, runs):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    times = []
    for _ in range(runs + 1):
        driver.get(address)
        ready = None
        while ready is None:
            ready = driver.execute_script(READY)
        times.append(ready)
    return times[1:]  # the first run warms the browser itself up


site = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
bare = os.path.join(HERE, "bare")
page_bytes, bare_bytes = compressed_bytes(site), compressed_bytes(bare)
with browser(width=800, height=600) as driver:
    with served(site) as address:
        page_times = ready_times(driver, address, runs)
    with served(bare) as address:
        bare_times = ready_times(driver, address, runs)
page_ms, bare_ms = statistics.median(page_times), statistics.median(bare_times)
print(f"site, gzip-compressed:      {page_bytes} bytes ({page_bytes / 1024:.1f} KiB)")
print(f"bare page, gzip-compressed: {bare_bytes} bytes")
print(f"first interactive window (median of {runs}): site {page_ms:.1f} ms, bare page {bare_ms:.1f} ms, "
      f"ratio {page_ms / bare_ms:.2f}")
