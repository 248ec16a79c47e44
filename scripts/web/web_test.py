#!/usr/bin/python3
"""`make web-test`: the browser build played in headless Chromium.

Serves the web build on a loopback port, opens it in headless Chromium (driven over the
DevTools protocol), plays a new player's first steps with the game's own input script
(home, endless, the first combination, the library), takes Chromium screenshots of those
screens, then reloads the page and checks the progress was kept in the browser's storage.
Reports the time from navigation start to the first frame and the download sizes.
Uses Debian's chromium and python3-websocket only. Exits non-zero on any failure.
"""
import argparse
import base64
import gzip
import hashlib
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

FIRST_FRAME_GOAL_S = 3.0
SIZE_GOAL_MB = 15.0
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
REFERENCE_CANVAS = (1080, 1920)


class Failure(Exception):
    pass


def serve(site, documents, requested):
    """Serves `site`, and `documents` at their paths, on a free loopback port; every
    path asked for goes into `requested`."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".data": "application/octet-stream"}

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=str(site), **kwargs)

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            requested.append(path)
            if path in documents:
                body = documents[path].encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/plain")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                return
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failure("no chromium on PATH (make web installs Debian's)")


class Browser:
    """Headless Chromium and one page of it, over the DevTools protocol."""

    def __init__(self, profile):
        args = [find_chromium(), "--headless=new", "--remote-debugging-port=0",
                f"--user-data-dir={profile}", "--window-size=540,960",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic", "--disable-renderer-backgrounding",
                "--disable-background-timer-throttling", "--autoplay-policy=no-user-gesture-required",
                "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium will not start as root without it
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(profile) / "DevToolsActivePort"
        deadline = time.time() + 20
        while not port_file.exists() or not port_file.read_text().strip():
            if time.time() > deadline or self.process.poll() is not None:
                raise Failure("Chromium did not start")
            time.sleep(0.05)
        port = port_file.read_text().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"],
                                                  suppress_origin=True, timeout=30)
        self.next_id = 0
        self.console = []
        self.errors = []
        self.call("Page.enable")
        self.call("Runtime.enable")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def _take(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append(text)
            if params["type"] == "error":
                self.errors.append(text)
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description", details["text"]))

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            self._take(message)

    def pump(self, seconds):
        """Takes the page's events for `seconds`."""
        end = time.time() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.time() < end:
                try:
                    self._take(json.loads(self.socket.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(30)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, what, predicate, timeout):
        end = time.time() + timeout
        while time.time() < end:
            if self.errors:
                raise Failure(f"page error while waiting for {what}: {self.errors[0]}")
            if predicate():
                return
            self.pump(0.1)
        tail = "\n    ".join(self.console[-8:])
        raise Failure(f"timed out waiting for {what}; the page's last lines:\n    {tail}")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))
        print(f"  screenshot {path}")


def page_point(browser, canvas_point):
    """Where a point of the reference canvas is on the page, in CSS pixels."""
    box = browser.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                           " return [r.left, r.top, r.width, r.height]; })()")
    return (box[0] + canvas_point[0] * box[2] / REFERENCE_CANVAS[0],
            box[1] + canvas_point[1] * box[3] / REFERENCE_CANVAS[1])


def touch(browser, canvas_point):
    x, y = page_point(browser, canvas_point)
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    browser.pump(0.1)
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def click(browser, canvas_point):
    x, y = page_point(browser, canvas_point)
    browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    browser.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                 clickCount=1)
    browser.pump(0.1)
    browser.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                 clickCount=1)


def logged_since(browser, start, needle):
    return any(needle in line for line in browser.console[start:])


def logged(browser, needle):
    return any(needle in line for line in browser.console)


def capture_at_cues(browser, out, names, timeout=90):
    """Captures the page when the script reaches each screenshot step."""
    for name in names:
        browser.wait_for(f"the {name} screen", lambda: logged(browser, f"Screenshot /shots/{name}.png"),
                         timeout)
        browser.screenshot(out / f"{name}.png")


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


def sizes(site):
    report = {}
    for name in ("elemix.wasm", "elemix.data", "elemix.js", "index.html"):
        raw = (site / name).read_bytes()
        report[name] = (len(raw), len(gzip.compress(raw, compresslevel=6)))
    return report


def run(site, out):
    for name in ("index.html", "elemix.js", "elemix.wasm", "elemix.data"):
        if not (site / name).exists():
            raise Failure(f"{site / name} missing: run `make web` first")
    out.mkdir(parents=True, exist_ok=True)
    requested = []
    server = serve(site, {SCRIPT_PATH: FIRST_STEPS, REMOTE_CONFIG_PATH: json.dumps(REMOTE_VALUES)},
                   requested)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    profile = tempfile.mkdtemp(prefix="elemix-web-test-")
    browser = Browser(profile)
    try:
        print(f"Serving {site} at {origin}")
        page = (f"{origin}/index.html?verbose=1&set=time_load_startapp=1&script={SCRIPT_PATH}"
                f"&set=remote_config_url={FOREIGN_CONFIG_URL}")
        browser.call("Page.navigate", url=page)
        browser.wait_for("the first frame", lambda: browser.evaluate(
            "window.elemixFirstFrameMs !== undefined"), 60)
        first_frame_s = browser.evaluate("window.elemixFirstFrameMs") / 1000.0
        capture_at_cues(browser, out, ["home", "endless", "library"])
        for needle in ("OPEN Menu/HomeMenu", "OPEN Menu/EndlessMenu", "ELEMENT COMPLETED 5",
                       "OPEN Menu/LibraryMenu"):
            if not logged(browser, needle):
                raise Failure(f"the first session never logged '{needle}'")
        if not logged(browser, "must be a path on the page's own site"):
            raise Failure("the game did not refuse another site's configuration address")
        # The saves the game wrote must be in the browser's storage, byte for byte.
        browser.wait_for("the save in IndexedDB", lambda: SAVE_FILE in memory_save_files(browser)
                         and stored_save_files(browser) == memory_save_files(browser), 30)
        before = memory_save_files(browser)

        browser.console.clear()
        browser.call("Page.navigate", url=f"{origin}/index.html?verbose=1&set=time_load_startapp=1"
                                          f"&set=remote_config_url={REMOTE_CONFIG_PATH}")
        # What the reloaded page read from IndexedDB, before the game saves again.
        browser.wait_for("the first frame after the reload", lambda: browser.evaluate(
            "window.elemixFirstFrameMs !== undefined"), 60)
        after = memory_save_files(browser)
        if after.get(SAVE_FILE) != before[SAVE_FILE]:
            raise Failure("the reloaded page did not find the save the first visit wrote")
        browser.wait_for("the home screen", lambda: logged(browser, "OPEN Menu/HomeMenu"), 30)
        browser.pump(1.0)
        for name, press, point, view in (
                ("library_after_reload", touch, HOME_LIBRARY, "OPEN Menu/LibraryMenu"),
                (None, click, LIBRARY_BACK, None),
                ("settings", click, HOME_SETTINGS, "OPEN Popup/SettingPopup")):
            start = len(browser.console)
            press(browser, point)
            if view:
                browser.wait_for(f"'{view}' after a {press.__name__}",
                                 lambda: logged_since(browser, start, view), 10)
            browser.pump(1.5)
            if name:
                browser.screenshot(out / f"{name}.png")
        # The remote values came over HTTP from the page's site and were kept.
        browser.wait_for("the remote values", lambda: logged(browser, "Remote data loaded"), 20)
        if REMOTE_CONFIG_PATH not in requested:
            raise Failure("the game never asked the page's site for its remote values")
        prefs = json.loads(browser.evaluate(f"FS.readFile('{DATA_DIR}/prefs.json', {{encoding: 'utf8'}})"))
        for key, value in REMOTE_VALUES.items():
            if json.dumps(prefs).find(f'"{key}": {value}') < 0:
                raise Failure(f"the remote value {key}={value} was not kept: {prefs}")
        if browser.errors:
            raise Failure(f"page errors: {browser.errors}")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    report = sizes(site)
    print(f"First frame {first_frame_s:.2f} s after navigation start (goal under {FIRST_FRAME_GOAL_S:.0f} s)")
    for name, (raw, packed) in report.items():
        print(f"  {name:12} {raw / 1e6:7.2f} MB, gzip {packed / 1e6:6.2f} MB")
    total = report["elemix.wasm"][0] + report["elemix.data"][0]
    total_gz = report["elemix.wasm"][1] + report["elemix.data"][1]
    print(f"wasm + data {total / 1e6:.2f} MB (goal under {SIZE_GOAL_MB:.0f} MB), gzip {total_gz / 1e6:.2f} MB")
    (out / "report.json").write_text(json.dumps(
        {"first_frame_seconds": first_frame_s,
         "sizes": {name: {"bytes": raw, "gzip_bytes": packed} for name, (raw, packed) in report.items()}},
        indent=2))
    problems = []
    if first_frame_s >= FIRST_FRAME_GOAL_S:
        problems.append(f"first frame after {first_frame_s:.2f} s")
    if total >= SIZE_GOAL_MB * 1e6:
        problems.append(f"wasm + data {total / 1e6:.2f} MB")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    options = parser.parse_args()
    try:
        problems = run(options.site.resolve(), options.out.resolve())
    except Failure as failure:
        print(f"web test FAILED: {failure}", file=sys.stderr)
        return 1
    if problems:
        print("web test FAILED the goals: " + "; ".join(problems), file=sys.stderr)
        return 1
    print("web test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
