#!/usr/bin/python3
"""`make web-test`: the browser build played in headless Chromium.

Serves the web build on a loopback port as a static host would, and drives Debian's
Chromium over the DevTools protocol: a new player's first steps with the game's own
input script (home, endless, the first combination, the library), those screens compared
with the desktop build's playing the same script (a picture the browser cannot draw
fails), a reload that must find the progress in the browser's storage; then emulated
phones played with touches only, the landscape card, the page hidden (saved, paused),
the installed game (no installability errors, an offline second visit, an update from
one build to the next). Reports the sizes, the load timeline with and without a slow
network, the game's frame work from a DevTools trace and, where the lighthouse command
is installed, Lighthouse's scores. Exits non-zero on any failure.
"""
import argparse
import hashlib
import json
import pathlib
import sys
import tempfile

import screens
import web_measure
import web_phone
from devtools import Browser, Failure, Site

FIRST_FRAME_GOAL_S = 3.0
FIRST_DOWNLOAD_GOAL_MB = 5.0  # compressed (gzip, what every server can send)
SCRIPT_PATH = "/web-test/first-steps.txt"
# The return visit takes its remote values from the page's own site; the first visit
# names another site's address, which the game must refuse without asking it.
REMOTE_CONFIG_PATH = "/web-test/remote-config.json"
REMOTE_VALUES = {"ads_interval_android": 45}
FOREIGN_CONFIG_URL = "http://127.0.0.2:9/remote.json"  # loopback: never a real site
DATA_DIR = "/data"
SAVE_FILE = "soaivcusarhpfzfqpstsunjwpqc"  # the main save's name in Save/

# Coordinates on the 1080x1920 reference canvas: the home screen's endless button, the
# panel's first two tiles (Water, Fire), the field, the library button. Each `screenshot`
# step is the test's cue to capture the page; the wait after it holds the screen still.
FIRST_STEPS = """wait 4.0
screenshot /shots/home.png
wait 3.0
tap 540 840
wait 1.5
press 281 1300
wait 0.5
move 400 1200
move 540 900
wait 0.2
release 540 900
wait 1.0
press 539 1300
wait 0.5
move 540 1200
move 540 905
wait 0.3
release 540 905
wait 2.0
screenshot /shots/endless.png
wait 3.0
tap 981 699
wait 1.5
screenshot /shots/library.png
wait 3.0
"""

# A returning player, played with the page's own input as a player's: a touch on the
# home screen's library button, a mouse click on the library's back button, another on
# the home screen's settings button (reference canvas coordinates).
HOME_LIBRARY = (270, 1673)
LIBRARY_BACK = (108, 116)
HOME_SETTINGS = (810, 1673)
SCREENS = ["home", "endless", "library"]
# Frames the desktop build plays the first steps in (the script's waits at 60 per second).
DESKTOP_FRAMES = 1500
TRACE_SCRIPT_PATH = "/web-test/many-pieces.txt"


def capture_at_cues(browser, names, timeout=90):
    """The game's own screenshot at each of the script's screenshot steps (the exact
    frame, whatever the page's timing), as PNG bytes by name."""
    shots = {}
    for name in names:
        browser.wait_for(f"the {name} screen", lambda: browser.logged(f"Screenshot /shots/{name}.png"), timeout)
        shots[name] = bytes(browser.evaluate(f"Array.from(FS.readFile('/shots/{name}.png'))"))
    return shots


def digests(listing):
    return {name: hashlib.sha256(bytes(data)).hexdigest() for name, data in listing.items()}


def memory_save_files(browser):
    """Name -> hash of every file in the save folder, as the game's file system has it."""
    return digests(browser.evaluate(f"""(() => {{
        const dir = '{DATA_DIR}/Save';
        if (!FS.analyzePath(dir).exists) return {{}};
        const files = {{}};
        for (const name of FS.readdir(dir)) {{
            if (name === '.' || name === '..') continue;
            files[name] = Array.from(FS.readFile(dir + '/' + name));
        }}
        return files;
    }})()"""))


def stored_save_files(browser):
    """The same, as the browser's IndexedDB holds them (what a reload will find)."""
    return digests(browser.evaluate(f"""new Promise((done, fail) => {{
        const open = indexedDB.open('{DATA_DIR}');
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {{
            const files = {{}};
            const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
            const walk = store.openCursor();
            walk.onerror = () => fail(walk.error);
            walk.onsuccess = () => {{
                const cursor = walk.result;
                if (!cursor) {{ open.result.close(); done(files); return; }}
                const prefix = '{DATA_DIR}/Save/';
                if (cursor.key.startsWith(prefix) && cursor.value.contents) {{
                    files[cursor.key.slice(prefix.length)] = Array.from(cursor.value.contents);
                }}
                cursor.continue();
            }};
        }};
    }})"""))


def first_visit_and_return(site, out, profile):
    """The desktop-sized page: the first steps by script, the save in IndexedDB, a
    reload that finds it, and a returning player's own touch and mouse input."""
    browser = Browser(profile)
    try:
        # The canvas at the desktop build's own 1080x1920, so that text rasterises at the
        # same sizes and the screens compare pixel for pixel.
        browser.call("Emulation.setDeviceMetricsOverride", width=540, height=960, deviceScaleFactor=2,
                     mobile=False)
        page = (f"{site.origin}/index.html?verbose=1&set=time_load_startapp=1&script={SCRIPT_PATH}"
                f"&set=remote_config_url={FOREIGN_CONFIG_URL}")
        browser.call("Page.navigate", url=page)
        browser.wait_for("the first frame", lambda: browser.evaluate(
            "window.elemixFirstFrameMs !== undefined"), 60)
        first_frame_s = browser.evaluate("window.elemixFirstFrameMs") / 1000.0
        shots = capture_at_cues(browser, SCREENS)
        for name, png in shots.items():
            (out / f"{name}.png").write_bytes(png)
        for needle in ("OPEN Menu/HomeMenu", "OPEN Menu/EndlessMenu", "ELEMENT COMPLETED 5",
                       "OPEN Menu/LibraryMenu"):
            if not browser.logged(needle):
                raise Failure(f"the first session never logged '{needle}'")
        if not browser.logged("must be a path on the page's own site"):
            raise Failure("the game did not refuse another site's configuration address")
        # The saves the game wrote must be in the browser's storage, byte for byte.
        browser.wait_for("the save in IndexedDB", lambda: SAVE_FILE in memory_save_files(browser)
                         and stored_save_files(browser) == memory_save_files(browser), 30)
        before = memory_save_files(browser)

        browser.console.clear()
        browser.call("Page.navigate", url=f"{site.origin}/index.html?verbose=1&set=time_load_startapp=1"
                                          f"&set=remote_config_url={REMOTE_CONFIG_PATH}")
        # What the reloaded page read from IndexedDB, before the game saves again.
        browser.wait_for("the first frame after the reload", lambda: browser.evaluate(
            "window.elemixFirstFrameMs !== undefined"), 60)
        after = memory_save_files(browser)
        if after.get(SAVE_FILE) != before[SAVE_FILE]:
            raise Failure("the reloaded page did not find the save the first visit wrote")
        browser.wait_for("the home screen", lambda: browser.logged("OPEN Menu/HomeMenu"), 30)
        browser.pump(1.0)
        for name, press, point, view in (
                ("library_after_reload", browser.touch, HOME_LIBRARY, "OPEN Menu/LibraryMenu"),
                (None, browser.click, LIBRARY_BACK, None),
                ("settings", browser.click, HOME_SETTINGS, "OPEN Popup/SettingPopup")):
            start = len(browser.console)
            press(point)
            if view:
                browser.wait_for(f"'{view}' after a {press.__name__}",
                                 lambda: browser.logged(view, since=start), 10)
            browser.pump(1.5)
            if name:
                browser.screenshot(out / f"{name}.png")
        # The remote values came over HTTP from the page's site and were kept.
        browser.wait_for("the remote values", lambda: browser.logged("Remote data loaded"), 20)
        if REMOTE_CONFIG_PATH not in site.requested:
            raise Failure("the game never asked the page's site for its remote values")
        prefs = json.loads(browser.evaluate(f"FS.readFile('{DATA_DIR}/prefs.json', {{encoding: 'utf8'}})"))
        for key, value in REMOTE_VALUES.items():
            if json.dumps(prefs).find(f'"{key}": {value}') < 0:
                raise Failure(f"the remote value {key}={value} was not kept: {prefs}")
        if browser.errors:
            raise Failure(f"page errors: {browser.errors}")
        return first_frame_s, shots
    finally:
        browser.close()


def phone_sessions(site, out, profile, stage, sources, icon):
    browser = Browser(profile)
    try:
        browser.emulate_phone(390, 844, 3)
        web_phone.download_failure_and_retry(browser, site, out)
        web_phone.phone_first_steps(browser, site, out)
        web_phone.hidden_saves_and_pauses(browser, stored_save_files, memory_save_files)
        web_phone.installed_offline_update(browser, site, out.parent / "web-test-next-release", stage,
                                           sources, icon, SAVE_FILE, memory_save_files)
        site.folder = stage.parent  # the build under test again
        web_phone.check_other_phone(browser, site, out)
        web_phone.check_landscape(browser, site, out)
        if browser.errors:
            raise Failure(f"page errors: {browser.errors}")
    finally:
        browser.close()


def run(site_folder, out, desktop, root, measure):
    build = web_measure.published_build(site_folder)
    for name in ["index.html", "sw.js", "manifest.webmanifest"] + list(build["files"].values()):
        if not (site_folder / name).exists():
            raise Failure(f"{site_folder / name} missing: run `make web` first")
    if not desktop.exists():
        raise Failure(f"{desktop} missing: the screens are compared with the desktop build's")
    out.mkdir(parents=True, exist_ok=True)
    documents = {SCRIPT_PATH: FIRST_STEPS, REMOTE_CONFIG_PATH: json.dumps(REMOTE_VALUES)}
    site = Site(site_folder, documents)
    report = {}
    problems = []
    try:
        print(f"Serving {site_folder} at {site.origin}")
        with tempfile.TemporaryDirectory(prefix="elemix-web-test-") as profiles:
            first_frame_s, shots = first_visit_and_return(site, out, pathlib.Path(profiles) / "desktop")
            print("Screens against the desktop build's:")
            problems += screens.compare(shots, screens.desktop_screens(desktop, FIRST_STEPS, SCREENS,
                                                                       DESKTOP_FRAMES), out)
            print("Phones:")
            phone_sessions(site, out, pathlib.Path(profiles) / "phone", site_folder / ".stage",
                           root / "web", root / "packaging/org.elemix.Elemix.svg")
        report["first_frame_seconds"] = first_frame_s
        report["sizes"] = web_measure.sizes(site_folder)
        if measure:
            print("Measuring:")
            report["load"] = {"unthrottled": web_measure.load_timeline(site, False),
                              "9_mbit_40_ms": web_measure.load_timeline(site, True)}
            report["frame_work_150_pieces"] = {
                viewport: web_measure.frame_work(site, documents, TRACE_SCRIPT_PATH, viewport)
                for viewport in ("phone", "desktop")}
            report["lighthouse_mobile"] = web_measure.lighthouse_scores(site, out)
    finally:
        site.close()

    print_report(report)
    (out / "report.json").write_text(json.dumps(report, indent=2))
    if first_frame_s >= FIRST_FRAME_GOAL_S:
        problems.append(f"first frame after {first_frame_s:.2f} s")
    first = report["sizes"]["first_download"]["gzip_bytes"]
    if first > FIRST_DOWNLOAD_GOAL_MB * 1e6:
        problems.append(f"first download {first / 1e6:.2f} MB compressed")
    return problems


def print_report(report):
    print(f"First frame {report['first_frame_seconds']:.2f} s after navigation start "
          f"(goal under {FIRST_FRAME_GOAL_S:.0f} s)")
    for what, size in (("first download", report["sizes"]["first_download"]),
                       ("whole site", report["sizes"]["whole_site"])):
        print(f"  {what:15} {size['bytes'] / 1e6:6.2f} MB, gzip {size['gzip_bytes'] / 1e6:5.2f} MB, "
              f"Brotli {size['brotli_bytes'] / 1e6:5.2f} MB")
    for name, size in report["sizes"]["files"].items():
        print(f"    {name:28} {size['bytes'] / 1e6:6.2f} MB, gzip {size['gzip_bytes'] / 1e6:5.2f} MB")
    for network, times in report.get("load", {}).items():
        print(f"  load ({network}): loading card {times['loading_card_s']:.2f} s, first frame "
              f"{times['first_frame_s']:.2f} s, home {times['home_s']:.2f} s")
    for viewport, runs in report.get("frame_work_150_pieces", {}).items():
        for slowdown, work in runs.items():
            print(f"  frame callback, {viewport}, 150 pieces, CPU {slowdown}: median {work['median_ms']:.1f} ms, "
                  f"95th percentile {work['p95_ms']:.1f} ms ({work['fps']:.0f} frames a second)")
    if report.get("lighthouse_mobile"):
        print("  Lighthouse mobile: " + ", ".join(f"{k} {v}" for k, v in report["lighthouse_mobile"].items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--desktop", type=pathlib.Path, required=True, help="the desktop build's elemix")
    parser.add_argument("--no-measure", action="store_true", help="checks only, no timings")
    options = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parents[2]
    try:
        problems = run(options.site.resolve(), options.out.resolve(), options.desktop.resolve(), root,
                       not options.no_measure)
    except Failure as failure:
        print(f"web test FAILED: {failure}", file=sys.stderr)
        return 1
    if problems:
        print("web test FAILED: " + "; ".join(problems), file=sys.stderr)
        return 1
    print("web test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
