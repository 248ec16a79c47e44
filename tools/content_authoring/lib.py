"""Shared helpers for the content authoring scripts: TSV reading, the emoji sheet, ids."""
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "assets", "content")
SHEET = os.path.join(ROOT, "assets", "emoji", "sheet.tsv")
STARTERS = ["Water", "Fire", "Earth", "Air"]


def read_tsv(path):
    """Rows of a content TSV as dicts keyed by the header; comments and blank lines skipped."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            row = dict(zip(header, cells))
            row["_line"] = lineno
            row["_cells"] = len(cells)
            row["_expected"] = len(header)
            rows.append(row)
    return header or [], rows


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(str(c) for c in r) + "\n")


def load_sheet():
    """Emoji of the sheet (column Emoji) mapped to their names."""
    _, rows = read_tsv(SHEET)
    return {r["Emoji"]: r["Name"] for r in rows}


COMPOSED_RE = re.compile(r"^(.+?)(?:\+(\+?)(.+?))?(?:#([0-9A-Fa-f]{6}))?$")


def parse_composed(emoji):
    """(base, badge, tint) of a composed picture key "base+badge#RRGGBB" ("base++badge": a
    large badge, its badge returned as "+badge"); None for a plain one."""
    m = COMPOSED_RE.match(emoji)
    if not m or (m.group(3) is None and m.group(4) is None):
        return None
    return m.group(1), (m.group(2) or "") + (m.group(3) or ""), (m.group(4) or "").upper()


def codepoints(text):
    return " ".join(f"{ord(c):04X}" for c in text)


def add_composed(keys):
    """Appends the composed pictures `keys` to the emoji sheet (new indices at its end)."""
    _, rows = read_tsv(SHEET)
    names = {r["Emoji"]: r["Name"] for r in rows}
    count = len(rows)
    added = 0
    with open(SHEET, "a", encoding="utf-8") as f:
        for key in dict.fromkeys(keys):
            base, badge, tint = parse_composed(key)
            large = badge.startswith("+")
            badge = badge.lstrip("+")
            name = names.get(base, "") + (" with " + ("large " if large else "") + names.get(badge, "") if badge else "")
            name += f" tinted #{tint}" if tint else ""
            cells = [str(count), codepoints(base), key, name, codepoints(badge), "#" + tint if tint else ""]
            f.write("\t".join(cells + (["large"] if large else [])) + "\n")
            count += 1
            added += 1
    return added


def prune_composed(used):
    """Drops composed pictures no element uses; the ones kept close up behind the emoji."""
    with open(SHEET, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header, rows = lines[0], [l for l in lines[1:] if l]
    plain = [r for r in rows if not parse_composed(r.split("\t")[2])]
    kept = [r for r in rows if parse_composed(r.split("\t")[2]) and r.split("\t")[2] in used]
    with open(SHEET, "w", encoding="utf-8") as f:
        f.write(header + "\n")
        for index, row in enumerate(plain + kept):
            f.write("\t".join([str(index)] + row.split("\t")[1:]) + "\n")
    return len(rows) - len(plain) - len(kept)


def letters(n):
    """Base-26 letters with A as zero and no leading A: 1 -> B, 25 -> Z, 26 -> BA."""
    assert n >= 1
    out = ""
    while n:
        n, d = divmod(n, 26)
        out = chr(ord("A") + d) + out
    return out


def split_list(cell):
    return [x.strip() for x in cell.split(",") if x.strip()]


def theme_pictures():
    """The picture keys the hot craft source (source/hotcraft.txt) gives its elements."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "source", "hotcraft.txt")
    keys = set()
    for line in open(path, encoding="utf-8"):
        if line.strip() and not line.startswith("#") and not line.startswith("="):
            parts = [p.strip() for p in line.split("|")]
            if len(parts) > 1:
                keys.add(parts[1])
    return keys


def closure(start, recipes):
    """Everything reachable from start with the (a, b, result) recipes."""
    have = set(start)
    changed = True
    while changed:
        changed = False
        for a, b, res in recipes:
            if a in have and b in have and res not in have:
                have.add(res)
                changed = True
    return have
