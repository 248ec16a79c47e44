#!/usr/bin/python3
"""Writes the publishable site of a web build: every file the page loads carries a hash
of its content in its name (elemix.3f2a9c01b7.wasm), so a host may keep it forever and a
new release never mixes with the old one; the page (index.html), the service worker
(sw.js), the manifest and the remote values keep their names and are revalidated. Each
compressible file also gets a Brotli (.br) and a gzip (.gz) variant for servers that
serve them. Paths are relative: the folder works at any address of any static host.

usage: publish.py STAGE WEB_SOURCES ICON_SVG OUT
  STAGE        elemix.js, elemix.wasm, elemix.data and late/ (files loaded after the
               first screen: late/<resource>/<file>, e.g. late/Sound/BGM/BGM.ogg)
  WEB_SOURCES  the page's sources (index.html, loader.js, sw.js, remote-config.json)
"""
import gzip
import hashlib
import io
import json
import pathlib
import shutil
import subprocess
import sys

import brotli
from PIL import Image

THEME = "#2b2d42"
BACKGROUND = "#f6f4ef"
COMPRESSIBLE = (".js", ".wasm", ".data", ".html", ".json", ".webmanifest", ".svg")
# Where the game finds a late file's resource in its file system.
LATE_FOLDER = "/share/elemix/assets"


def hashed_name(name, data):
    stem, dot, suffix = name.rpartition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{suffix}"


def icon_pngs(svg):
    """The icons the page and the manifest name: PNG bytes by file name. The maskable one
    keeps the picture inside the middle 80% a launcher may crop to."""
    def render(size):
        return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
                              check=True, capture_output=True).stdout

    icons = {"icon-192.png": render(192), "icon-512.png": render(512),
             "apple-touch-icon.png": render(180), "favicon.png": render(32)}
    inner = Image.open(io.BytesIO(render(384))).convert("RGBA")
    maskable = Image.new("RGBA", (512, 512), BACKGROUND)
    maskable.alpha_composite(inner, (64, 64))
    out = io.BytesIO()
    maskable.save(out, format="PNG", optimize=True)
    icons["icon-maskable-512.png"] = out.getvalue()
    return icons


def manifest(files):
    return json.dumps({
        "id": "./",
        "name": "Elemix",
        "short_name": "Elemix",
        "description": "A calm element-crafting game: drop Water on Fire and see what you discover.",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": BACKGROUND,
        "theme_color": THEME,
        "categories": ["games"],
        "icons": [
            {"src": files["icon-192.png"], "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": files["icon-512.png"], "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": files["icon-maskable-512.png"], "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }, indent=2).encode()


def headers_file(hashed, fresh):
    """Cache rules in the _headers form several static hosts read (documented in the
    README for the others)."""
    lines = []
    for name in sorted(hashed):
        lines += [f"/{name}", "  Cache-Control: public, max-age=31536000, immutable"]
    for name in sorted(fresh):
        lines += [f"/{name}", "  Cache-Control: no-cache"]
    return ("\n".join(lines) + "\n").encode()


def write_variants(path):
    data = path.read_bytes()
    for suffix, packed in ((".br", brotli.compress(data, quality=11)),
                           (".gz", gzip.compress(data, compresslevel=9, mtime=0))):
        if len(packed) < len(data):
            path.with_name(path.name + suffix).write_bytes(packed)


def publish(stage, sources, icon_svg, out):
    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        if not old.name.startswith(".") and old.is_file() and not old.name.endswith(".log"):
            old.unlink()

    contents = {name: (stage / name).read_bytes() for name in ("elemix.js", "elemix.wasm", "elemix.data")}
    contents.update(icon_pngs(icon_svg))
    late = []
    for file in sorted((stage / "late").rglob("*")):
        if file.is_file():
            resource = file.parent.relative_to(stage / "late").as_posix()
            data = file.read_bytes()
            contents[file.name] = data
            folder, _, _ = resource.lower().rpartition("/")
            late.append({"resource": resource, "name": file.name,
                         "path": f"{LATE_FOLDER}/{folder}/{file.name}"})
    files = {name: hashed_name(name, data) for name, data in contents.items()}
    for name, data in contents.items():
        (out / files[name]).write_bytes(data)
    for entry in late:
        entry["url"] = files.pop(entry.pop("name"))

    build = {
        "version": hashlib.sha256("".join(sorted(files.values())).encode()).hexdigest()[:12],
        "files": {name: files[name] for name in ("elemix.js", "elemix.wasm", "elemix.data")},
        "sizes": {name: len(contents[name]) for name in ("elemix.wasm", "elemix.data")},
        "late": late,
    }
    page = (sources / "index.html").read_text(encoding="utf-8")
    page = page.replace("{{BUILD}}", json.dumps(build, separators=(",", ":")))
    page = page.replace("{{LOADER}}", (sources / "loader.js").read_text(encoding="utf-8"))
    for name, hashed in files.items():
        page = page.replace("{{" + name + "}}", hashed)
    if "{{" in page:
        raise SystemExit(f"publish: index.html names a file the build does not make: {page[page.index('{{'):][:40]}")
    (out / "index.html").write_text(page, encoding="utf-8")
    (out / "manifest.webmanifest").write_bytes(manifest(files))
    shutil.copy(sources / "remote-config.json", out / "remote-config.json")

    hashed = sorted(files.values()) + [entry["url"] for entry in late]
    fresh = ["remote-config.json"]
    precache = ["index.html", "manifest.webmanifest"] + hashed
    worker = {"version": build["version"], "precache": precache, "fresh": fresh}
    (out / "sw.js").write_text("self.ELEMIX_SW_BUILD = " + json.dumps(worker) + ";\n" +
                               (sources / "sw.js").read_text(encoding="utf-8"), encoding="utf-8")
    (out / "_headers").write_bytes(headers_file(hashed, ["index.html", "sw.js", "manifest.webmanifest"] + fresh))
    for path in list(out.iterdir()):
        if path.is_file() and path.suffix in COMPRESSIBLE:
            write_variants(path)
    print(f"publish: build {build['version']} in {out}")


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: publish.py STAGE WEB_SOURCES ICON_SVG OUT")
    publish(*(pathlib.Path(a) for a in sys.argv[1:]))


if __name__ == "__main__":
    main()
