#!/usr/bin/python3
"""Prints the glyph ids (comma-separated) of the colour emoji font that the game can
draw, shaped as the game shapes them (HarfBuzz, through hb-shape): the pictures of the
content tables, the emoji written in the sources, and the emoji-sheet pictures the
sources name by index (`<sprite index=N>`, `constexpr int NAME = N;` and
`constexpr int NAME[] = {N, M};` in the files that speak of emoji or sprites). The web
build keeps only these glyphs of the font; the sources may be folders or single files
(the first screens' cut of the font takes the files of those screens, with no content).

usage: emoji_glyphs.py FONT SHEET_TSV CONTENT_DIR SOURCE...
"""
import pathlib
import re
import subprocess
import sys
import tempfile

# Below this every character is text (Latin, punctuation, arrows drawn by the text font).
FIRST_EMOJI_RANGE = 0x2190
# Parts of sequences: joiner, variation selector, keycap, skin tones.
SEQUENCE_PARTS = {0x200D, 0xFE0F, 0x20E3} | set(range(0x1F3FB, 0x1F400))
SPRITE_TAG = re.compile(r"<sprite(?: index)?=\"?(\d+)")
NAMED_INDEX = re.compile(r"constexpr int [A-Z][A-Z0-9_]*(?:\[\])? = \{?([\d, ]+)\}?;")
TINT = re.compile(r"#[0-9A-Fa-f]{6}")


def is_emoji_char(c):
    return ord(c) >= FIRST_EMOJI_RANGE or ord(c) in SEQUENCE_PARTS


def emoji_runs(text):
    """The maximal runs of emoji characters in `text`."""
    run = []
    for c in text:
        if is_emoji_char(c):
            run.append(c)
        elif run:
            yield "".join(run)
            run = []
    if run:
        yield "".join(run)


def picture_parts(cell):
    """A content cell's emoji: a plain one, or a composed key 'base+badge#RRGGBB'."""
    return [part for part in TINT.sub("", cell).split("+") if part]


def read_sheet(path):
    rows = {}
    lines = pathlib.Path(path).read_text(encoding="utf-8").splitlines()
    for line in lines[1:]:
        cells = line.split("\t")
        if len(cells) >= 3 and cells[0].isdigit():
            rows[int(cells[0])] = [cells[2]] + ([cells[4]] if len(cells) > 4 and cells[4] else [])
    return rows


def source_files(sources):
    for source in map(pathlib.Path, sources):
        yield from [source] if source.is_file() else source.rglob("*")


def texts_to_draw(sheet_path, content_dir, sources):
    sheet = read_sheet(sheet_path)
    texts = set()
    for path in pathlib.Path(content_dir).rglob("*"):
        if path.suffix in (".tsv", ".json"):
            for cell in re.split(r"[\t\n\"]", path.read_text(encoding="utf-8")):
                for part in picture_parts(cell):
                    texts.update(emoji_runs(part))
    for path in source_files(sources):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8", errors="ignore")
        texts.update(emoji_runs(text))
        indices = [int(n) for n in SPRITE_TAG.findall(text)]
        if re.search(r"emoji|sprite", text, re.IGNORECASE):
            indices += [int(n) for numbers in NAMED_INDEX.findall(text)
                        for n in re.findall(r"\d+", numbers)]
        for index in indices:
            for part in sheet.get(index, []):
                texts.update(emoji_runs(TINT.sub("", part)))
    return sorted(texts)


def shaped_glyphs(font, texts):
    """Glyph ids HarfBuzz gives each text, and those of its single characters (the
    components the font's ligature rules start from)."""
    lines = list(texts) + sorted({c for text in texts for c in text})
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as listing:
        listing.write("\n".join(lines) + "\n")
        listing.flush()
        shaped = subprocess.run(["hb-shape", font, f"--text-file={listing.name}", "--no-positions",
                                 "--no-clusters", "--no-glyph-names"],
                                check=True, capture_output=True, text=True).stdout
    glyphs = {0}
    for line in shaped.splitlines():
        glyphs.update(int(g) for g in re.findall(r"\d+", line))
    return glyphs


def main(font, sheet, content_dir, *sources):
    texts = texts_to_draw(sheet, content_dir, sources)
    print(",".join(str(g) for g in sorted(shaped_glyphs(font, texts))))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(*sys.argv[1:])
