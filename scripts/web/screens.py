"""The browser's screens against the desktop build's: the same input script played by
both, the game's own screenshots compared cell by cell, so a picture the browser cannot
draw (a glyph its fonts lack) fails where a whole-image average would not notice it."""
import io
import pathlib
import subprocess
import tempfile

from PIL import Image, ImageChops, ImageStat

COMPARED_SIZE = (540, 960)
CELL = 30  # pixels of the compared size: an emoji button covers a cell or more
# Mean difference (0-255) a cell may show: a random background dot, a pulse a frame
# apart and font smoothing stay under 15 here; an icon left out goes over 35.
CELL_LIMIT = 24.0


def desktop_screens(binary, script, names, frames):
    """The screenshots the desktop build takes playing `script` headless at the
    reference size: PNG bytes by name."""
    with tempfile.TemporaryDirectory(prefix="elemix-desktop-screens-") as folder:
        folder = pathlib.Path(folder)
        (folder / "shots").mkdir()
        (folder / "script.txt").write_text(script.replace("/shots/", f"{folder}/shots/"))
        subprocess.run([str(binary), "--headless", "--size", "1080x1920", "--frames", str(frames),
                        "--data-dir", str(folder / "data"), "--script", str(folder / "script.txt"),
                        "--set", "time_load_startapp=1"],
                       check=True, capture_output=True, timeout=300)
        return {name: (folder / "shots" / f"{name}.png").read_bytes() for name in names}


def cell_differences(first_png, second_png):
    """(worst cell's mean difference, its top-left corner) of two screenshots."""
    first, second = (Image.open(io.BytesIO(png)).convert("RGB").resize(COMPARED_SIZE, Image.BOX)
                     for png in (first_png, second_png))
    difference = ImageChops.difference(first, second)
    worst = (0.0, (0, 0))
    for top in range(0, COMPARED_SIZE[1], CELL):
        for left in range(0, COMPARED_SIZE[0], CELL):
            cell = difference.crop((left, top, left + CELL, top + CELL))
            mean = sum(ImageStat.Stat(cell).mean) / 3
            worst = max(worst, (mean, (left, top)))
    return worst


def compare(browser_shots, desktop_shots, out):
    """Problems, one per screen whose cells differ past the limit; writes each pair's
    difference image next to the screenshots."""
    problems = []
    for name, browser_png in browser_shots.items():
        worst, corner = cell_differences(browser_png, desktop_shots[name])
        a = Image.open(io.BytesIO(browser_png)).convert("RGB").resize(COMPARED_SIZE, Image.BOX)
        b = Image.open(io.BytesIO(desktop_shots[name])).convert("RGB").resize(COMPARED_SIZE, Image.BOX)
        ImageChops.difference(a, b).save(out / f"{name}-vs-desktop.png")
        (out / f"{name}-desktop.png").write_bytes(desktop_shots[name])
        print(f"  {name}: worst cell differs from the desktop build's by {worst:.1f} (limit {CELL_LIMIT})")
        if worst > CELL_LIMIT:
            x, y = (c * 1080 // COMPARED_SIZE[0] for c in corner)
            problems.append(f"the browser's {name} screen differs from the desktop build's near "
                            f"({x}, {y}) of the canvas (a missing picture?): {worst:.1f}")
    return problems
