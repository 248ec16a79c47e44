#!/usr/bin/env python3
"""Turns source/hotcraft.txt into hotcraft_levels.tsv, hotcraft_elements.tsv, hotcraft_recipes.tsv.

Each theme gets ids "H" + theme letter + base-26 letters (HAB, HAC, ...), which never meet
the main catalogue's ids (those start at B and stay far below H...). The in-game list is the
discovery order: start elements first, then by generation, then authored order. Tiers are
the generation plus one. Ids stay: a theme already in hotcraft_levels.tsv keeps its Id and
place (saves list unlocked themes by Id), an element already in hotcraft_elements.tsv keeps
its id; new themes are placed by depth after them, so that dearer themes are never
shallower, and new elements get fresh ids. Unlock prices rise by 100 per theme from 0.
"""
import os
import sys

from build_main import fit_emoji
from lib import CONTENT, add_composed, letters, load_sheet, parse_composed, read_tsv, theme_pictures, write_tsv

PRICE_STEP = 100


def parse(path, sheet, errors):
    themes = []
    for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = f"hotcraft.txt:{lineno}"
        if line.startswith("="):
            name, emoji, colors, start, home = [p.strip() for p in line[1:].split("|")]
            themes.append({"name": name, "emoji": fit_emoji(emoji, sheet) or emoji,
                           "colors": ", ".join(c.strip() for c in colors.split(",")),
                           "start": [s.strip() for s in start.split(",")],
                           "home": [s.strip() for s in home.split(",")],
                           "elements": [], "recipes": [], "variants": []})
            if fit_emoji(emoji, sheet) is None:
                errors.append(f"{where}: theme emoji {emoji!r} not in the sheet")
            continue
        parts = [p.strip() for p in line.split("|")]
        theme = themes[-1]
        emoji = fit_emoji(parts[1], sheet)
        if emoji is None:
            errors.append(f"{where}: emoji {parts[1]!r} of {parts[0]} not in the sheet")
            emoji = parts[1]
        theme["elements"].append((parts[0], emoji))
        if "!variant" in parts[2:]:
            theme["variants"].append(parts[0])
        for r in (p for p in parts[2:] if p != "!variant"):
            # "A + B !" differs from the main catalogue's A + B on purpose.
            on_purpose = r.endswith("!")
            pair = [x.strip() for x in r.rstrip("!").split("+")]
            if len(pair) != 2:
                errors.append(f"{where}: bad recipe {r!r}")
                continue
            theme["recipes"].append((pair[0], pair[1], parts[0], where, on_purpose))
    return themes


def depth_of(theme):
    """Crafting rounds from the starting elements to the deepest element."""
    gen = {s.lower(): 0 for s in theme["start"]}
    changed = True
    while changed:
        changed = False
        for a, b, res, _, _ in theme["recipes"]:
            a, b, res = a.lower(), b.lower(), res.lower()
            if a in gen and b in gen and (res not in gen or gen[res] > max(gen[a], gen[b]) + 1):
                gen[res] = max(gen[a], gen[b]) + 1
                changed = True
    return max(gen.values())


def theme_pictures_of(sheet):
    """The composed picture keys of the source, in the form the sheet writes."""
    keys = []
    for key in sorted(theme_pictures()):
        fitted = fit_emoji(key, sheet)
        keys.append(fitted or key)
    return keys


def existing_ids():
    """Theme name -> Id, and (theme Id, element name) -> element id, of the current tables."""
    themes, elements = {}, {}
    levels = os.path.join(CONTENT, "hotcraft_levels.tsv")
    if os.path.exists(levels):
        themes = {r["ThemeName"]: int(r["Id"]) for r in read_tsv(levels)[1]}
        for r in read_tsv(os.path.join(CONTENT, "hotcraft_elements.tsv"))[1]:
            elements[(int(r["Theme"]), r["Name"].lower())] = r["Id"]
    return themes, elements


def main():
    sheet = load_sheet()
    added = add_composed([e for e in theme_pictures_of(sheet) if parse_composed(e) and e not in sheet])
    if added:
        print(f"added {added} composed pictures to the emoji sheet")
        sheet = load_sheet()
    known_themes, known_elements = existing_ids()
    errors = []
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "source", "hotcraft.txt")
    themes = parse(src, sheet, errors)
    level_rows, element_rows, recipe_rows, mark_rows = [], [], [], []
    # Dearer themes are never shallower: order by depth (then as authored), prices follow.
    themes.sort(key=lambda theme: (known_themes.get(theme["name"], 1 << 30), depth_of(theme)))
    for t_index, theme in enumerate(themes, 1):
        names = {n.lower(): n for n, _ in theme["elements"]}
        seen = {}
        recipes = []
        for a, b, res, where, on_purpose in theme["recipes"]:
            if a.lower() not in names or b.lower() not in names:
                errors.append(f"{where}: {theme['name']}: unknown ingredient in {a} + {b}")
                continue
            a, b = names[a.lower()], names[b.lower()]
            key = frozenset((a, b))
            if key in seen:
                errors.append(f"{where}: {theme['name']}: {a} + {b} already makes {seen[key]}")
                continue
            seen[key] = res
            recipes.append((a, b, res, on_purpose))
        gen = {s: 0 for s in theme["start"]}
        changed = True
        while changed:
            changed = False
            for a, b, res, _ in recipes:
                if a in gen and b in gen:
                    g = max(gen[a], gen[b]) + 1
                    if res not in gen or gen[res] > g:
                        gen[res] = g
                        changed = True
        order = {n: i for i, (n, _) in enumerate(theme["elements"])}
        for n in order:
            if n not in gen:
                errors.append(f"{theme['name']}: {n} unreachable")
                gen[n] = 99
        ingame = sorted(order, key=lambda n: (gen[n], order[n]))
        emoji = dict(theme["elements"])
        prefix = "H" + chr(ord("A") + t_index - 1)
        ids = {n: known_elements[(t_index, n.lower())] for n in ingame if (t_index, n.lower()) in known_elements}
        taken = set(ids.values())
        next_id = 1
        for n in ingame:
            while n not in ids:
                if prefix + letters(next_id) not in taken:
                    ids[n] = prefix + letters(next_id)
                    taken.add(ids[n])
                next_id += 1
            element_rows.append((t_index, ids[n], n, emoji[n], gen[n] + 1))
        mark_rows.extend((t_index, n, "variant") for n in theme["variants"])
        for a, b, res, on_purpose in recipes:
            recipe_rows.append((t_index, a, b, res, "yes" if on_purpose else ""))
        level_rows.append((t_index, theme["name"], theme["emoji"], (t_index - 1) * PRICE_STEP,
                           ", ".join(theme["home"]), ", ".join(ingame), ", ".join(theme["start"]),
                           theme["colors"]))
        print(f"{theme['name']}: {len(ingame)} elements, {len(recipes)} recipes "
              f"({len(recipes) / len(ingame):.2f} each), depth {max(gen.values())}")
    write_tsv(os.path.join(CONTENT, "hotcraft_levels.tsv"),
              ["Id", "ThemeName", "ThemeEmoji", "UnlockPrice", "HomeElements", "IngameElements",
               "StartElements", "ThemeColors"], level_rows)
    write_tsv(os.path.join(CONTENT, "hotcraft_elements.tsv"), ["Theme", "Id", "Name", "Emoji", "Tier"], element_rows)
    write_tsv(os.path.join(CONTENT, "hotcraft_recipes.tsv"), ["Theme", "First", "Second", "Result", "DiffersFromMain"],
              recipe_rows)
    write_tsv(os.path.join(CONTENT, "hotcraft_marks.tsv"), ["Theme", "Element", "Mark"], mark_rows)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
