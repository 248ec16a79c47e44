#!/usr/bin/env python3
"""Turns the authored element sources (source/*.txt) into elements.tsv and recipes.tsv.

Source line: "Name | Emoji | First + Second | First + Second ...". The element table is
written in discovery order (generation from the starters, then authored order); tiers
grow with that order and always sit above the ingredients of a recipe that makes them.
"""
import glob
import os
import sys

from lib import CONTENT, STARTERS, letters, load_sheet, write_tsv

TOP_TIER = 126  # the deepest elements land around here


def fit_emoji(emoji, sheet):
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
                pair = [x.strip() for x in r.split("+")]
                if len(pair) != 2 or not all(pair):
                    errors.append(f"{where}: bad recipe {r!r}")
                    continue
                recipes.append((pair[0], pair[1], name, where))
    return elements, recipes, errors


def main():
    sheet = load_sheet()
    paths = sorted(glob.glob(os.path.join(os.path.dirname(__file__), "source", "[0-9]*.txt")))
    elements, recipes, errors = parse_sources(paths, sheet)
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
    tiers = {n: 1 for n in STARTERS}
    rest = [n for n in reached if n not in STARTERS]
    for rank, n in enumerate(rest):
        target = 2 + (rank * (TOP_TIER - 2)) // max(1, len(rest) - 1)
        need = min(max(tiers[a], tiers[b]) + 1 for a, b in by_result[n] if a in tiers and b in tiers)
        tiers[n] = max(target, need)
    emoji = dict(elements)
    table = [(letters(i + 1), n, emoji[n], tiers[n]) for i, n in enumerate(reached)]
    os.makedirs(CONTENT, exist_ok=True)
    write_tsv(os.path.join(CONTENT, "elements.tsv"), ["Id", "Name", "Emoji", "Tier"], table)
    write_tsv(os.path.join(CONTENT, "recipes.tsv"), ["First", "Second", "Result"], good)
    for e in errors:
        print(e)
    print(f"{len(table)} elements, {len(good)} recipes, max generation {max(gen.values())}, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
