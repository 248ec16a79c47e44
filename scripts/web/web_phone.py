"""The web test's phone sessions: the game on emulated phones played with touches only,
the landscape card, the page hidden and shown again, and the installed game: no
installability errors, an offline second visit, an update from one build to the next."""
import json
import shutil
import subprocess
import sys
import time

from devtools import Failure

# Points of the canvas on a 390x844 phone (1080 units wide, 2337 high).
PHONE_ENDLESS = (536, 1043)
PHONE_WATER_TILE = (280, 1713)
PHONE_FIRE_TILE = (539, 1713)
PHONE_FIELD = (539, 894)
PHONE_LIBRARY = (982, 1114)
PHONE_PANEL_SEARCH = (536, 1576)
MAX_PIXEL_RATIO = 3
# The phone's vibration call, recording what the game asks of it.
RECORD_VIBRATIONS = """window.elemixVibrations = [];
navigator.vibrate = function (pattern) { window.elemixVibrations.push(pattern); return true; };"""


def open_page(browser, site, query="verbose=1&set=time_load_startapp=1"):
    browser.console.clear()
    browser.call("Page.navigate", url=f"{site.origin}/index.html?{query}")
    browser.wait_for("the home screen", lambda: browser.logged("OPEN Menu/HomeMenu"), 90)
    browser.pump(1.5)


def check_fills_screen(browser, width, height, ratio):
    """The canvas covers the viewport, its backing store at the screen's density."""
    box, backing = browser.evaluate("""(() => { const r = Module.canvas.getBoundingClientRect();
        return [[r.left, r.top, r.width, r.height], [Module.canvas.width, Module.canvas.height]]; })()""")
    if any(abs(a - b) > 0.5 for a, b in zip(box, (0, 0, width, height))):
        raise Failure(f"on a {width}x{height} phone the canvas covers {box}, not the viewport")
    density = min(ratio, MAX_PIXEL_RATIO)
    if any(abs(a - b * density) > 1.5 for a, b in zip(backing, (width, height))):
        raise Failure(f"on a {width}x{height} phone at {ratio} the canvas draws {backing} pixels")
    print(f"  {width}x{height} at {ratio}: the canvas covers the viewport, {backing[0]}x{backing[1]} pixels")


def type_and_erase_search(browser, out):
    """A search typed on the keyboard filters the panel; erased key by key, the panel is
    whole again (the drags after it need Water and Fire in their places)."""
    before = browser.call("Page.captureScreenshot", format="png")["data"]
    browser.touch(PHONE_PANEL_SEARCH)
    browser.wait_for("the keyboard's field in focus", lambda: browser.evaluate(
        "document.activeElement && document.activeElement.id === 'keyboard-field'"), 10)
    for letter in "fire":
        browser.call("Input.insertText", text=letter)
        browser.pump(0.1)
    browser.pump(1.5)
    browser.screenshot(out / "phone-endless-search.png")
    if browser.call("Page.captureScreenshot", format="png")["data"] == before:
        raise Failure("typing a search on the phone's keyboard changed nothing on screen")
    for _ in "fire":
        for kind in ("rawKeyDown", "keyUp"):
            browser.call("Input.dispatchKeyEvent", type=kind, key="Backspace", code="Backspace",
                         windowsVirtualKeyCode=8)
        browser.pump(0.1)
    browser.pump(1.0)


def phone_first_steps(browser, site, out):
    """Home, Endless, a search typed on the keyboard and erased, Water dragged onto Fire
    (a second finger on the library button meanwhile, which must change nothing), the
    library."""
    browser.emulate_phone(390, 844, 3)
    browser.call("Page.addScriptToEvaluateOnNewDocument", source=RECORD_VIBRATIONS)
    open_page(browser, site)
    check_fills_screen(browser, 390, 844, 3)
    browser.screenshot(out / "phone-home.png")
    browser.touch(PHONE_ENDLESS)
    browser.wait_for("the endless screen after a tap", lambda: browser.logged("OPEN Menu/EndlessMenu"), 20)
    browser.pump(1.5)
    type_and_erase_search(browser, out)
    browser.touch_drag(PHONE_WATER_TILE, PHONE_FIELD)
    browser.pump(1.0)
    start = len(browser.console)
    browser.touch_drag(PHONE_FIRE_TILE, (PHONE_FIELD[0], PHONE_FIELD[1] + 6), second_finger=PHONE_LIBRARY)
    browser.wait_for("Steam from Water and Fire", lambda: browser.logged("ELEMENT COMPLETED 5"), 20)
    if browser.logged("OPEN Menu/LibraryMenu", since=start):
        raise Failure("a second finger on the library button opened it during a drag")
    vibrations = browser.evaluate("window.elemixVibrations")
    if not vibrations or not all(isinstance(p, list) and p for p in vibrations):
        raise Failure(f"picking up pieces did not vibrate the phone: {vibrations}")
    browser.pump(2.0)
    browser.screenshot(out / "phone-endless.png")
    browser.touch(PHONE_LIBRARY)
    browser.wait_for("the library after a tap", lambda: browser.logged("OPEN Menu/LibraryMenu"), 20)
    browser.pump(1.5)
    browser.screenshot(out / "phone-library.png")


def download_failure_and_retry(browser, site, out):
    """A download that fails shows the reason and a retry, which starts the game once the
    site answers again."""
    data = next(name for name in site.folder.iterdir() if name.suffix == ".data").name
    site.broken.add(data)
    try:
        browser.call("Page.navigate", url=f"{site.origin}/index.html?verbose=1&set=time_load_startapp=1")
        browser.wait_for("the failure card", lambda: browser.evaluate(
            "!!document.getElementById('failure') && !document.getElementById('failure').hidden"), 60)
        text = browser.evaluate("document.getElementById('failure-text').textContent")
        if "503" not in text or "try again" not in text.lower():
            raise Failure(f"the failure card does not say what failed and what to do: {text!r}")
        browser.screenshot(out / "phone-download-failed.png")
    finally:
        site.broken.discard(data)
    box = browser.evaluate("""(() => { const r = document.getElementById('retry').getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
    browser.console.clear()
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": box[0], "y": box[1]}])
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    browser.wait_for("the home screen after the retry", lambda: browser.logged("OPEN Menu/HomeMenu"), 90)
    print("  a failed download: the reason and a retry that starts the game")


def check_other_phone(browser, site, out):
    browser.emulate_phone(412, 915, 2.625)
    open_page(browser, site)
    check_fills_screen(browser, 412, 915, 2.625)
    browser.screenshot(out / "phone-412-home.png")


def check_landscape(browser, site, out):
    browser.emulate_phone(844, 390, 3)
    browser.call("Page.navigate", url=f"{site.origin}/index.html")
    browser.pump(3.0)
    shown, canvas = browser.evaluate("""[getComputedStyle(document.getElementById('turn')).display,
        getComputedStyle(Module.canvas).visibility]""")
    if shown == "none" or canvas != "hidden":
        raise Failure(f"a phone held sideways shows the game (card {shown}, canvas {canvas})")
    browser.screenshot(out / "phone-landscape.png")
    print("  landscape: the 'turn your phone' card")


def hidden_saves_and_pauses(browser, stored_save_files, memory_save_files):
    """The page out of sight: the save reaches the browser's storage, frames and sound
    stop; back in sight the frames go on."""
    state = "[window.elemixFrames, Module.elemixPersisted, document.visibilityState]"
    frames, persisted, _ = browser.evaluate(state)
    other = browser.call("Target.createTarget", url="about:blank")["targetId"]
    browser.pump(1.0)
    hidden_frames, hidden_persisted, visibility = browser.evaluate(state)
    browser.pump(1.0)
    later_frames = browser.evaluate("window.elemixFrames")
    sound = browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
    if visibility != "hidden":
        raise Failure(f"another tab in front left the page {visibility}")
    if hidden_persisted <= persisted:
        raise Failure("the hidden page did not write the save to the browser's storage")
    if stored_save_files(browser) != memory_save_files(browser):
        raise Failure("the browser's storage does not hold the save the hidden page has")
    if later_frames != hidden_frames:
        raise Failure(f"the hidden page kept drawing ({hidden_frames} -> {later_frames} frames)")
    if sound == "running":
        raise Failure("the hidden page's sound kept running")
    browser.call("Target.activateTarget", targetId=browser.target_id)
    browser.call("Target.closeTarget", targetId=other)
    browser.pump(1.0)
    if browser.evaluate("window.elemixFrames") <= later_frames:
        raise Failure("the page back in sight did not draw again")
    print(f"  hidden: saved, {later_frames - frames} frames while out of sight, sound {sound}")


def next_release(stage, sources, icon, folder):
    """A build that differs from `stage` (its script carries one more line), published
    into `folder` as `make web` publishes: the next release of the game."""
    copy = folder.with_name(folder.name + "-stage")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(stage, copy)
    with open(copy / "elemix.js", "a", encoding="utf-8") as script:
        script.write("\n// the next release\n")
    subprocess.run([sys.executable, str(sources.parent / "scripts/web/publish.py"), str(copy),
                    str(sources), str(icon), str(folder)], check=True, capture_output=True)


def installed_offline_update(browser, site, release_folder, stage, sources, icon, save_name,
                             memory_save_files):
    errors = browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        raise Failure(f"Chromium cannot install the page: {errors}")
    browser.wait_for("the service worker", lambda: browser.evaluate(
        "navigator.serviceWorker.controller !== null"), 60)
    first = browser.evaluate("ELEMIX_BUILD.version")
    browser.wait_for("the build in the cache", lambda: browser.evaluate("caches.keys()") == [f"elemix-{first}"], 30)
    print("  installable; the build is kept in the cache")

    site.offline = True
    try:
        open_page(browser, site)
    finally:
        site.offline = False
    print("  offline: the second visit reached the home screen")

    next_release(stage, sources, icon, release_folder)
    site.folder = release_folder
    browser.call("Page.reload")
    browser.wait_for("the update notice", lambda: browser.evaluate(
        "!!document.getElementById('update') && !document.getElementById('update').hidden"), 90)
    box = browser.evaluate("""(() => { const r = document.querySelector('#update button')
        .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
    browser.console.clear()
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": box[0], "y": box[1]}])
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    browser.wait_for("the next release", lambda: browser.evaluate(
        "typeof ELEMIX_BUILD === 'object' && ELEMIX_BUILD.version") not in (first, None, False), 60)
    browser.wait_for("the home screen of the next release", lambda: browser.logged("OPEN Menu/HomeMenu"), 90)
    second = browser.evaluate("ELEMIX_BUILD.version")
    browser.wait_for("the old build's cache gone", lambda: browser.evaluate("caches.keys()") == [f"elemix-{second}"], 30)
    if save_name not in memory_save_files(browser):
        raise Failure("the save did not survive the update")
    print(f"  update: build {first} replaced whole by {second}, the save kept")
