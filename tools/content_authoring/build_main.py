#!/usr/bin/env python3
"""Turns the authored element sources (source/*.txt) into elements.tsv and recipes.tsv.

Source line: "Name | Emoji | First + Second | First + Second ... [| !final] [| !one-recipe]".
The element table is written in discovery order (generation from the starters, then
authored order); tiers grow with that order and always sit above the ingredients of a
recipe that makes them. Elements already in elements.tsv keep their id and tier (saves
name elements by id); new ones get fresh ids. An emoji written "base+badge" or
"base#RRGGBB" is a composed picture: it is added to the emoji sheet when it is new there.
Marks ("!final": a deliberate end no recipe uses; "!one-recipe") go to element_marks.tsv.
"""
import glob
import os
import sys

from lib import (CONTENT, STARTERS, add_composed, letters, load_sheet, parse_composed, prune_composed,
                 read_tsv, theme_pictures, write_tsv)

MARKS = {"!final": "final", "!one-recipe": "one-recipe"}

TOP_TIER = 126  # the deepest elements land around here


def fit_emoji(emoji, sheet):
    composed = parse_composed(emoji)
    if composed:
        base, badge, tint = composed
        join = "++" if badge.startswith("+") else "+"
        base = fit_emoji(base, sheet)
        badge = fit_emoji(badge.lstrip("+"), sheet) if badge else ""
        if base is None or badge is None:
            return None
        return base + (join + badge if badge else "") + ("#" + tint if tint else "")
    if emoji in sheet:
        return emoji
    if emoji + "\ufe0f" in sheet:
        return emoji + "\ufe0f"
    bare = emoji.replace("\ufe0f", "")
    for cand in (bare, bare + "\ufe0f"):
        if cand in sheet:
            return cand
    return None


def parse_sources(paths, sheet):
    elements = []  # (name, emoji)
    recipes = []  # (first, second, result, where)
    marks = []  # (name, mark)
    errors = []
    for path in paths:
        for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{os.path.basename(path)}:{lineno}"
            parts = [p.strip() for p in line.split("|")]
            if len(parts) < 2:
                errors.append(f"{where}: need 'Name | Emoji'")
                continue
            name, emoji = parts[0], fit_emoji(parts[1], sheet)
            if emoji is None:
                errors.append(f"{where}: emoji {parts[1]!r} of {name} is not in the sheet")
                emoji = parts[1]
            elements.append((name, emoji))
            for r in parts[2:]:
                if r in MARKS:
                    marks.append((name, MARKS[r]))
                    continue
                pair = [x.strip() for x in r.split("+")]
                if len(pair) != 2 or not all(pair):
                    errors.append(f"{where}: bad recipe {r!r}")
                    continue
                recipes.append((pair[0], pair[1], name, where))
    return elements, recipes, marks, errors


def existing_table():
    """Id and tier of every element already in elements.tsv, by name."""
    path = os.path.join(CONTENT, "elements.tsv")
    if not os.path.exists(path):
        return {}
    _, rows = read_tsv(path)
    return {r["Name"]: (r["Id"], int(r["Tier"])) for r in rows}


def main():
    sheet = load_sheet()
    paths = sorted(glob.glob(os.path.join(os.path.dirname(__file__), "source", "[0-9]*.txt")))
    elements, recipes, marks, errors = parse_sources(paths, sheet)
    added = add_composed([e for _, e in elements if parse_composed(e) and e not in sheet])
    if added:
        print(f"added {added} composed pictures to the emoji sheet")
    canon = {}
    for name, _ in elements:
        if name.lower() in canon:
            errors.append(f"duplicate element name {name}")
        canon[name.lower()] = name
    seen = {}
    good = []
    for a, b, res, where in recipes:
        missing = [x for x in (a, b) if x.lower() not in canon]
        if missing:
            errors.append(f"{where}: {res} uses unknown {', '.join(missing)}")
            continue
        a, b = canon[a.lower()], canon[b.lower()]
        key = frozenset((a, b)) if a != b else frozenset((a,))
        if key in seen:
            errors.append(f"{where}: pair {a} + {b} -> {res} already makes {seen[key]}")
            continue
        if res in (a, b):
            errors.append(f"{where}: {res} is its own ingredient")
            continue
        seen[key] = res
        good.append((a, b, res))

    order = {n: i for i, (n, _) in enumerate(elements)}
    gen = {n: 0 for n in STARTERS}
    by_result = {}
    for a, b, res in good:
        by_result.setdefault(res, []).append((a, b))
    changed = True
    while changed:
        changed = False
        for res, pairs in by_result.items():
            if res in STARTERS:
                continue
            best = min((max(gen[a], gen[b]) + 1 for a, b in pairs if a in gen and b in gen), default=None)
            if best is not None and gen.get(res, 1 << 30) > best:
                gen[res] = best
                changed = True
    unreachable = [n for n, _ in elements if n not in gen]
    for n in unreachable:
        errors.append(f"unreachable: {n}")
    reached = sorted((n for n, _ in elements if n in gen), key=lambda n: (gen[n], order[n]))
    known = existing_table()
    tiers = {n: 1 for n in STARTERS}
    rest = [n for n in reached if n not in STARTERS]
    # Kept tiers first: a new element's tier needs those of its ingredients.
    for n in rest:
        if n in known:
            tiers[n] = known[n][1]
    for _ in range(len(rest)):
        changed = False
        for rank, n in enumerate(rest):
            ready = [(a, b) for a, b in by_result[n] if a in tiers and b in tiers]
            if not ready:
                continue
            need = min(max(tiers[a], tiers[b]) + 1 for a, b in ready)
            if n in known:
                tier = max(known[n][1], need) if need > tiers[n] else tiers[n]
            else:
                target = 2 + (rank * (TOP_TIER - 2)) // max(1, len(rest) - 1)
                tier = max(target, need)
            if tiers.get(n) != tier:
                tiers[n] = tier
                changed = True
        if not changed:
            break
    ids = {n: known[n][0] for n in reached if n in known}
    taken = set(ids.values())
    next_id = 1
    for n in reached:
        if n not in ids:
            while letters(next_id) in taken:
                next_id += 1
            ids[n] = letters(next_id)
            taken.add(ids[n])
    emoji = dict(elements)
    table = [(ids[n], n, emoji[n], tiers[n]) for n in reached]
    os.makedirs(CONTENT, exist_ok=True)
    write_tsv(os.path.join(CONTENT, "elements.tsv"), ["Id", "Name", "Emoji", "Tier"], table)
    write_tsv(os.path.join(CONTENT, "recipes.tsv"), ["First", "Second", "Result"], good)
    write_tsv(os.path.join(CONTENT, "element_marks.tsv"), ["Element", "Mark"], marks)
    # Composed pictures of the themes stay too (build_hotcraft.py adds them).
    dropped = prune_composed({e for _, e in elements} | theme_pictures())
    if dropped:
        print(f"dropped {dropped} composed pictures no element uses")
    for e in errors:
        print(e)
    print(f"{len(table)} elements, {len(good)} recipes, max generation {max(gen.values())}, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
