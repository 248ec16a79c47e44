"""The web test's measurements (reported, never timed checks): the download sizes, the
load timeline with and without a slow phone network, the game's own frame work from a
DevTools trace with many pieces on a slowed-down CPU, and Lighthouse's scores when the
lighthouse command is there."""
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

from devtools import Browser, Failure

# A phone on a middling mobile network.
SLOW_NETWORK = {"offline": False, "latency": 40, "downloadThroughput": 9e6 / 8,
                "uploadThroughput": 9e6 / 8}
CPU_SLOWDOWN = 4
PIECES = 150
TRACE_SECONDS = 5.0


def published_build(site):
    page = (site / "index.html").read_text(encoding="utf-8")
    start = page.index("window.ELEMIX_BUILD = ") + len("window.ELEMIX_BUILD = ")
    return json.loads(page[start:page.index(";</script>", start)])


def sizes(site):
    """Raw, gzip and Brotli bytes of the first download (the page and what it loads before
    the first frame) and of the whole site."""
    build = published_build(site)
    first = ["index.html"] + [build["files"][name] for name in ("elemix.js", "elemix.wasm", "elemix.data")]

    def measure(names):
        total = {"bytes": 0, "gzip_bytes": 0, "brotli_bytes": 0}
        for name in names:
            raw = (site / name).stat().st_size
            total["bytes"] += raw
            for key, suffix in (("gzip_bytes", ".gz"), ("brotli_bytes", ".br")):
                packed = site / (name + suffix)
                total[key] += packed.stat().st_size if packed.exists() else raw
        return total

    everything = [p.name for p in site.iterdir()
                  if p.is_file() and p.suffix not in (".br", ".gz", ".log") and not p.name.startswith(".")]
    report = {"first_download": measure(first), "whole_site": measure(everything),
              "files": {name: measure([name]) for name in first}}
    return report


def load_timeline(site, throttled):
    """Navigation start -> loading card painted -> first game frame -> home screen, in
    seconds, on the phone viewport with the page's own loading-bar time."""
    profile = tempfile.mkdtemp(prefix="elemix-web-timing-")
    browser = Browser(profile)
    try:
        browser.emulate_phone(390, 844, 3)
        if throttled:
            browser.call("Network.enable")
            browser.call("Network.emulateNetworkConditions", **SLOW_NETWORK)
        browser.call("Page.navigate", url=f"{site.origin}/index.html?verbose=1")
        browser.wait_for("the home screen", lambda: browser.logged("OPEN Menu/HomeMenu"), 180)
        origin = browser.evaluate("performance.timeOrigin")
        paint = browser.evaluate("""(performance.getEntriesByName('first-contentful-paint')[0] ||
                                   {startTime: -1}).startTime""")
        return {"loading_card_s": paint / 1000.0,
                "first_frame_s": browser.evaluate("window.elemixFirstFrameMs") / 1000.0,
                "home_s": (browser.logged_at("OPEN Menu/HomeMenu") - origin) / 1000.0}
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


# Where the endless button and the first panel tile are on each viewport's canvas.
VIEWPORTS = {"phone": {"metrics": (390, 844, 3, True), "endless": (536, 1043), "tile": (280, 1713),
                       "slowdowns": (1, CPU_SLOWDOWN)},
             "desktop": {"metrics": (540, 960, 1, False), "endless": (540, 840), "tile": (281, 1300),
                         "slowdowns": (1,)}}


def frame_work(site, documents, script_path, viewport):
    """The main-loop callback's duration (ms, median and 95th percentile) and the frame
    rate from a trace with PIECES pieces on the field, at each CPU slow-down."""
    place = VIEWPORTS[viewport]
    steps = ["wait 4.0", "tap %d %d" % place["endless"], "wait 2.0"]
    for _ in range(PIECES):
        steps += ["tap %d %d" % place["tile"], "wait 0.05"]
    steps += ["wait 2.0", "screenshot /shots/pieces.png", "wait 60"]
    documents[script_path] = "\n".join(steps) + "\n"
    profile = tempfile.mkdtemp(prefix="elemix-web-trace-")
    browser = Browser(profile)
    try:
        width, height, ratio, mobile = place["metrics"]
        browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=ratio, mobile=mobile)
        browser.call("Page.navigate", url=f"{site.origin}/index.html?verbose=1&set=time_load_startapp=1"
                                          f"&script={script_path}")
        browser.wait_for("the field full of pieces", lambda: browser.logged("Screenshot /shots/pieces.png"), 180)
        results = {}
        for slowdown in place["slowdowns"]:
            browser.call("Emulation.setCPUThrottlingRate", rate=slowdown)
            browser.trace, browser.tracing_done = [], False
            browser.call("Tracing.start", categories="devtools.timeline", transferMode="ReportEvents")
            browser.pump(TRACE_SECONDS)
            browser.call("Tracing.end")
            browser.wait_for("the trace", lambda: browser.tracing_done, 60)
            frames = [e["dur"] / 1000.0 for e in browser.trace
                      if e.get("name") == "FireAnimationFrame" and "dur" in e]
            if len(frames) < 10:
                raise Failure(f"the trace holds {len(frames)} animation frames")
            results[f"cpu_{slowdown}x"] = {"frames": len(frames), "fps": len(frames) / TRACE_SECONDS,
                                           "median_ms": statistics.median(frames),
                                           "p95_ms": percentile(frames, 0.95)}
        browser.call("Emulation.setCPUThrottlingRate", rate=1)
        return results
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def find_lighthouse():
    for candidate in (os.environ.get("LIGHTHOUSE"), shutil.which("lighthouse"),
                      str(pathlib.Path.home() / ".cache/elemix/lighthouse/node_modules/.bin/lighthouse")):
        if candidate and pathlib.Path(candidate).exists():
            return candidate
    return None


def lighthouse_scores(site, out):
    """Lighthouse's mobile scores, or None without the lighthouse command."""
    command = find_lighthouse()
    if not command:
        print("  Lighthouse: no lighthouse command (npm install lighthouse under ~/.cache/elemix/lighthouse)")
        return None
    report = out / "lighthouse.json"
    flags = "--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader"
    if os.geteuid() == 0:
        flags += " --no-sandbox"
    subprocess.run([command, f"{site.origin}/index.html", "--quiet", "--output=json",
                    f"--output-path={report}", f"--chrome-flags={flags}",
                    "--only-categories=performance,accessibility,best-practices"],
                   check=True, timeout=300, env={**os.environ, "CHROME_PATH": shutil.which("chromium") or ""})
    categories = json.loads(report.read_text())["categories"]
    return {name: round(100 * value["score"]) for name, value in categories.items()
            if value.get("score") is not None}
