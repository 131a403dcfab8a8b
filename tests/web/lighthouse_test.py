"""Lighthouse (tests/web/package.json: npm ci) against the site as nginx
serves it, on its mobile preset (a mid-range phone on a slow 4G link,
simulated) in the Chromium the other tests use: accessibility, best
practices and SEO at 100, performance at least 95. Each audit that holds a
category back is named with what it found.
Usage: lighthouse_test.py SITE_DIR"""
import json
import os
import subprocess
import tempfile

from web_harness import HERE, Checks, installed, served

LIGHTHOUSE = os.path.join(HERE, "node_modules", "lighthouse", "cli", "index.js")
TARGETS = {"accessibility": 1.0, "best-practices": 1.0, "seo": 1.0, "performance": 0.95}


def shortfalls(report, category):
    """The weighted audits of a category that did not pass, with what they say."""
    for reference in report["categories"][category]["auditRefs"]:
        audit = report["audits"][reference["id"]]
        if reference["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            items = (audit.get("details") or {}).get("items") or []
            found = [item.get("node", {}).get("selector") or item.get("url") or "" for item in items[:5]]
            yield f"{reference['id']} {audit['score']} {audit.get('displayValue', '')} {found}".rstrip()


if not os.path.exists(LIGHTHOUSE):
    raise SystemExit(f"{LIGHTHOUSE} is missing: run tools/install-deps.sh web")
checks = Checks()
arguments = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking"]
if hasattr(os, "geteuid") and os.geteuid() == 0:
    arguments.append("--no-sandbox")  # Chromium will not start as root inside its sandbox
with tempfile.TemporaryDirectory(prefix="stelvaro-lighthouse-") as folder, served() as address:
    output = os.path.join(folder, "report.json")
    run = subprocess.run(["node", LIGHTHOUSE, address, "--output=json", f"--output-path={output}", "--quiet",
                          "--only-categories=" + ",".join(TARGETS), "--chrome-flags=" + " ".join(arguments)],
                         env={**os.environ, "CHROME_PATH": installed("STELVARO_CHROMIUM", "chromium"),
                              "TMPDIR": folder},
                         capture_output=True, text=True, timeout=240)
    checks.equal("Lighthouse ran", (run.returncode, run.stderr.strip()[-2000:]), (0, ""))
    with open(output, encoding="utf-8") as file:
        report = json.load(file)
    checks.equal("the mobile preset", report["configSettings"]["formFactor"], "mobile")
    checks.equal("no run warnings", report.get("runWarnings"), [])
    for category, target in TARGETS.items():
        score = report["categories"][category]["score"]
        checks.check(f"{category}: {round(score * 100)}, at least {round(target * 100)}",
                     score is not None and score >= target, "; ".join(shortfalls(report, category)))
checks.exit()
