"""The web test's tools: a static server for the web build (as a host would serve it:
compressed variants, the documented cache headers, a switch that takes it off the
network), and headless Chromium driven over its DevTools protocol, with touch and mouse
input in the game's reference coordinates."""
import base64
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import threading
import time
import urllib.request

import websocket

REFERENCE_WIDTH = 1080  # the canvas is 1080 units wide; taller screens get more height
# What the DevTools protocol answers while the page changes documents.
TRANSIENT = ("navigated or closed", "Cannot find context", "Execution context was destroyed")


class Failure(Exception):
    pass


class Site:
    """Serves a web build on a free loopback port. `documents` are extra files by path;
    every path asked for goes into `requested`. `folder` may change (a new release),
    `offline` makes every request fail as on a lost connection, and the names in `broken`
    answer 503."""

    TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream",
             ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def __init__(self, folder, documents):
        self.folder = pathlib.Path(folder)
        self.documents = documents
        self.requested = []
        self.offline = False
        self.broken = set()
        site = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                site.answer(self)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()

    def answer(self, request):
        path = request.path.split("?", 1)[0]
        self.requested.append(path)
        if self.offline:
            request.close_connection = True
            request.connection.shutdown(2)
            return
        if path in self.documents:
            return self.send(request, self.documents[path].encode(), "text/plain", "no-cache")
        name = "index.html" if path == "/" else path.lstrip("/")
        file = self.folder / name
        if name in self.broken:
            request.send_error(503)
            return
        if "/" in name or not file.is_file():
            request.send_error(404)
            return
        hashed = len(name.split(".")) > 2  # name.<hash>.ext
        cache = "public, max-age=31536000, immutable" if hashed else "no-cache"
        kind = self.TYPES.get(file.suffix, "text/html" if file.suffix == ".html" else
                              "image/png" if file.suffix == ".png" else "application/octet-stream")
        accepted = request.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            packed = file.with_name(file.name + suffix)
            if encoding in accepted and packed.is_file():
                return self.send(request, packed.read_bytes(), kind, cache, encoding)
        self.send(request, file.read_bytes(), kind, cache)

    @staticmethod
    def send(request, body, kind, cache, encoding=None):
        request.send_response(200)
        request.send_header("Content-Type", kind)
        request.send_header("Content-Length", str(len(body)))
        request.send_header("Cache-Control", cache)
        if encoding:
            request.send_header("Content-Encoding", encoding)
        request.end_headers()
        request.wfile.write(body)


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failure("no chromium on PATH (make web installs Debian's)")


class Browser:
    """Headless Chromium and one page of it, over the DevTools protocol."""

    def __init__(self, profile, window="540,960"):
        args = [find_chromium(), "--headless=new", "--remote-debugging-port=0",
                f"--user-data-dir={profile}", f"--window-size={window}",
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
        self.port = port_file.read_text().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(p for p in pages if p["type"] == "page")
        self.target_id = page["id"]
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"],
                                                  suppress_origin=True, timeout=60)
        self.next_id = 0
        self.console = []  # (text, timestamp in ms since the epoch)
        self.errors = []
        self.trace = []
        self.tracing_done = False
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
            self.console.append((text, params.get("timestamp", 0)))
            if params["type"] == "error":
                self.errors.append(text)
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description", details["text"]))
        elif method == "Tracing.dataCollected":
            self.trace.extend(params["value"])
        elif method == "Tracing.tracingComplete":
            self.tracing_done = True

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
            self.socket.settimeout(60)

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
            try:
                if predicate():
                    return
            except Failure as failure:
                # A page between two documents (a reload, an update's restart) cannot
                # answer yet: ask again.
                if not any(word in str(failure) for word in TRANSIENT):
                    raise
            self.pump(0.1)
        tail = "\n    ".join(text for text, _ in self.console[-8:])
        raise Failure(f"timed out waiting for {what}; the page's last lines:\n    {tail}")

    def logged(self, needle, since=0):
        return any(needle in text for text, _ in self.console[since:])

    def logged_at(self, needle):
        """When the page first logged `needle`, in ms since the epoch."""
        return next((stamp for text, stamp in self.console if needle in text), None)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))
        print(f"  screenshot {path}")

    # --- input in the game's coordinates -------------------------------------------

    def page_point(self, canvas_point):
        """Where a point of the game's canvas (1080 units wide) is on the page."""
        box = self.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")
        scale = box[2] / REFERENCE_WIDTH
        return box[0] + canvas_point[0] * scale, box[1] + canvas_point[1] * scale

    def touch(self, canvas_point):
        x, y = self.page_point(canvas_point)
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.pump(0.1)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def touch_drag(self, start, end, steps=12, second_finger=None):
        """A finger drags from `start` to `end`; `second_finger` (a point) touches down
        halfway and stays until the first lifts."""
        ax, ay = self.page_point(start)
        bx, by = self.page_point(end)
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": ax, "y": ay, "id": 1}])
        self.pump(0.3)
        extra = []
        for i in range(1, steps + 1):
            if second_finger and i == steps // 2:
                sx, sy = self.page_point(second_finger)
                extra = [{"x": sx, "y": sy, "id": 2}]
                self.call("Input.dispatchTouchEvent", type="touchStart",
                          touchPoints=[{"x": ax + (bx - ax) * i / steps, "y": ay + (by - ay) * i / steps,
                                        "id": 1}] + extra)
            point = {"x": ax + (bx - ax) * i / steps, "y": ay + (by - ay) * i / steps, "id": 1}
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[point] + extra)
            self.pump(0.05)
        self.pump(0.3)
        if extra:  # the second finger lifts first: the move names the first one only
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[point])
            self.pump(0.1)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, canvas_point):
        x, y = self.page_point(canvas_point)
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  clickCount=1)
        self.pump(0.1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  clickCount=1)

    def emulate_phone(self, width, height, ratio):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=True,
                  screenOrientation={"type": "portraitPrimary" if height > width else "landscapePrimary",
                                     "angle": 0 if height > width else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")
