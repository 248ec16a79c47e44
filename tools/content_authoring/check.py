#!/usr/bin/env python3
"""Checks the authored content in assets/content/*.tsv against the game's content rules.

Run: python3 tools/content_authoring/check.py   (exit status 0 when everything holds)
"""
import os
import re
import sys
from collections import Counter, defaultdict

from lib import CONTENT, STARTERS, closure, load_sheet, read_tsv, split_list

MIN_ELEMENTS = 1000
MIN_RECIPES = 5000
MIN_LEVELS = 60
MIN_THEMES = 12
MAX_LEVELS_PER_STEP = 5
BANDS = [(1, 20), (21, 40), (41, 60), (61, 80), (81, 100), (101, 10**9)]
MIN_BAND_SHARE = 0.08
EARLY_TIER_MAX_COUNT = 12  # tiers 2-4 are a handful of basics each
ID_RE = re.compile(r"^[A-Z]+$")
NAME_FORBIDDEN = set(",;+=\t")


class Report:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, msg):
        self.errors.append(msg)

    def note(self, msg):
        self.notes.append(msg)


def load(rep, path):
    if not os.path.exists(path):
        rep.error(f"{os.path.basename(path)} is missing")
        return [], []
    return read_tsv(path)


def check_header(rep, path, header, expected):
    if header != expected:
        rep.error(f"{os.path.basename(path)}: header {header} should be {expected}")


def check_row_width(rep, path, rows):
    for r in rows:
        if r["_cells"] != r["_expected"]:
            rep.error(f"{os.path.basename(path)}:{r['_line']}: {r['_cells']} cells, expected {r['_expected']}")


def check_name(rep, where, name):
    if not name or name != name.strip():
        rep.error(f"{where}: bad name {name!r}")
    elif NAME_FORBIDDEN & set(name):
        rep.error(f"{where}: name {name!r} holds one of , ; + =")


def parse_tier(rep, where, text):
    try:
        tier = int(text)
    except ValueError:
        rep.error(f"{where}: tier {text!r} is not a number")
        return 1
    if tier < 1:
        rep.error(f"{where}: tier {tier} below 1")
    return tier


def check_recipe_rows(rep, fname, rows, known, extra_key=None):
    """Recipes as (a, b, result) in canonical names; unknown names and repeats reported."""
    out = []
    seen = {}
    for r in rows:
        where = f"{fname}:{r['_line']}"
        names = [r.get("First", ""), r.get("Second", ""), r.get("Result", "")]
        scope = known(r) if callable(known) else known
        if scope is None:
            continue
        canon = []
        for n in names:
            c = scope.get(n.strip().lower())
            if c is None:
                rep.error(f"{where}: unknown element {n!r}")
            canon.append(c)
        if None in canon:
            continue
        a, b, res = canon
        if res in (a, b):
            rep.error(f"{where}: {res} is one of its own ingredients")
        key = (extra_key(r) if extra_key else None, frozenset((a, b)))
        if key in seen:
            rep.error(f"{where}: pair {a} + {b} appears again (line {seen[key]})")
            continue
        seen[key] = r["_line"]
        out.append((a, b, res))
    return out


def check_tier_rule(rep, label, tiers, recipes, starters):
    makers = defaultdict(list)
    for a, b, res in recipes:
        makers[res].append((a, b))
    for name, tier in tiers.items():
        if name in starters:
            continue
        if not any(tiers[a] < tier and tiers[b] < tier for a, b in makers[name]):
            rep.error(f"{label}: {name} (tier {tier}) has no recipe with both ingredients on a lower tier")


def check_main(rep, sheet):
    path = os.path.join(CONTENT, "elements.tsv")
    header, rows = load(rep, path)
    check_header(rep, path, header, ["Id", "Name", "Emoji", "Tier"])
    check_row_width(rep, path, rows)
    ids, names, tiers, emoji_use = set(), {}, {}, Counter()
    by_id = {}
    for r in rows:
        where = f"elements.tsv:{r['_line']}"
        eid, name, emoji = r.get("Id", ""), r.get("Name", ""), r.get("Emoji", "")
        if not ID_RE.match(eid) or eid == "A":
            rep.error(f"{where}: bad id {eid!r}")
        if eid in ids:
            rep.error(f"{where}: id {eid} repeats")
        ids.add(eid)
        check_name(rep, where, name)
        if name.lower() in names:
            rep.error(f"{where}: name {name} repeats (ignoring case)")
        names[name.lower()] = name
        if emoji not in sheet:
            rep.error(f"{where}: emoji {emoji!r} of {name} is not in the sheet")
        emoji_use[emoji] += 1
        tiers[name] = parse_tier(rep, where, r.get("Tier", ""))
        by_id[eid] = name
    for eid, starter in zip("BCDE", STARTERS):
        if by_id.get(eid) != starter:
            rep.error(f"elements.tsv: id {eid} must be {starter}, is {by_id.get(eid)}")
        elif tiers[starter] != 1:
            rep.error(f"elements.tsv: starter {starter} must be tier 1")
    if len(rows) < MIN_ELEMENTS:
        rep.error(f"elements.tsv: {len(rows)} elements, need at least {MIN_ELEMENTS}")

    rpath = os.path.join(CONTENT, "recipes.tsv")
    rheader, rrows = load(rep, rpath)
    check_header(rep, rpath, rheader, ["First", "Second", "Result"])
    check_row_width(rep, rpath, rrows)
    recipes = check_recipe_rows(rep, "recipes.tsv", rrows, names)
    for a, b, res in recipes:
        if res in STARTERS:
            rep.error(f"recipes.tsv: {a} + {b} makes the starter {res}")
    if len(recipes) < MIN_RECIPES:
        rep.error(f"recipes.tsv: {len(recipes)} recipes, need at least {MIN_RECIPES}")

    reached = closure(STARTERS, recipes)
    for n in names.values():
        if n not in reached:
            rep.error(f"elements.tsv: {n} cannot be reached from the four starters")
    check_tier_rule(rep, "elements.tsv", tiers, recipes, STARTERS)

    count = len(tiers) or 1
    shares = []
    for lo, hi in BANDS:
        n = sum(1 for t in tiers.values() if lo <= t <= hi)
        shares.append((lo, hi, n))
        if n / count < MIN_BAND_SHARE:
            rep.error(f"elements.tsv: tier band {lo}-{hi} holds {n} ({100*n/count:.1f}%), need {100*MIN_BAND_SHARE:.0f}%")
    per_tier = Counter(tiers.values())
    for t in (2, 3, 4):
        if not 1 <= per_tier[t] <= EARLY_TIER_MAX_COUNT:
            rep.error(f"elements.tsv: tier {t} holds {per_tier[t]} elements, want a handful (1-{EARLY_TIER_MAX_COUNT})")
    rep.note(f"main: {len(rows)} elements, {len(recipes)} recipes, {len(emoji_use)} distinct emoji, max tier {max(tiers.values(), default=0)}")
    rep.note("tier bands: " + ", ".join(f"{lo}-{hi if hi < 10**9 else '...'}: {n} ({100*n/count:.1f}%)" for lo, hi, n in shares))
    per_elem = Counter(res for _, _, res in recipes)
    rep.note(f"recipes per element: avg {len(recipes)/count:.2f}, with only one recipe: {sum(1 for n in tiers if per_elem[n] == 1)}")
    return names, set(ids), recipes


def parse_steps(text):
    steps = []
    for part in text.split(";"):
        part = part.strip()
        m = re.match(r"^(.+?)\s*\+\s*(.+?)\s*=\s*(.+)$", part)
        steps.append((m.group(1).strip(), m.group(2).strip(), m.group(3).strip()) if m else part)
    return steps


def check_challenge(rep, names, recipes):
    path = os.path.join(CONTENT, "challenge_levels.tsv")
    header, rows = load(rep, path)
    check_header(rep, path, header, ["Level", "Target", "StartElements", "HintSteps"])
    check_row_width(rep, path, rows)
    lookup = {frozenset((a, b)): res for a, b, res in recipes}
    targets = Counter()
    step_counts = []
    step_levels = defaultdict(list)
    for i, r in enumerate(rows, 1):
        where = f"challenge_levels.tsv:{r['_line']}"
        if r.get("Level") != str(i):
            rep.error(f"{where}: level {r.get('Level')!r}, expected {i}")
        target = names.get(r.get("Target", "").strip().lower())
        if target is None:
            rep.error(f"{where}: unknown target {r.get('Target')!r}")
        starts = []
        for s in split_list(r.get("StartElements", "")):
            c = names.get(s.lower())
            if c is None:
                rep.error(f"{where}: unknown start element {s!r}")
            else:
                starts.append(c)
        if len(starts) < 2 or len(set(starts)) != len(starts):
            rep.error(f"{where}: needs at least two distinct start elements")
        if target in starts:
            rep.error(f"{where}: target {target} is already a start element")
        have = set(starts)
        steps = parse_steps(r.get("HintSteps", ""))
        last = None
        for step in steps:
            if isinstance(step, str):
                rep.error(f"{where}: cannot read hint step {step!r}")
                last = None
                continue
            a, b, res = (names.get(x.lower()) for x in step)
            if None in (a, b, res):
                rep.error(f"{where}: hint step {' + '.join(step[:2])} = {step[2]} names an unknown element")
                last = None
                continue
            if a not in have or b not in have:
                rep.error(f"{where}: hint step {a} + {b} uses an element not yet available")
            if lookup.get(frozenset((a, b))) != res:
                rep.error(f"{where}: {a} + {b} = {res} is not a recipe")
            have.add(res)
            last = res
            key = (frozenset((a, b)), res)
            if i not in step_levels[key]:
                step_levels[key].append(i)
        if target is not None and last != target:
            rep.error(f"{where}: the last hint step makes {last}, not the target {target}")
        targets[target] += 1
        step_counts.append(len(steps))
    n = len(rows)
    if n < MIN_LEVELS:
        rep.error(f"challenge_levels.tsv: {n} levels, need at least {MIN_LEVELS}")
    for i, c in enumerate(step_counts[:5], 1):
        if c != 1:
            rep.error(f"challenge_levels.tsv: level {i} has {c} hint steps, the first five have one")
    for i in range(1, n):
        if step_counts[i] < step_counts[i - 1]:
            rep.error(f"challenge_levels.tsv: level {i+1} has fewer steps than level {i}")
    if step_counts and step_counts[-1] < 8:
        rep.error("challenge_levels.tsv: the last level should take 8 or more steps")
    for t, c in targets.items():
        if c > 1:
            rep.error(f"challenge_levels.tsv: target {t} used by {c} levels")
    for (pair, res), levels in step_levels.items():
        if len(levels) > MAX_LEVELS_PER_STEP:
            a, b = sorted(pair) if len(pair) == 2 else (next(iter(pair)),) * 2
            rep.error(f"challenge_levels.tsv: hint step {a} + {b} = {res} in {len(levels)} levels "
                      f"{levels}, at most {MAX_LEVELS_PER_STEP}")
    if step_counts:
        rep.note(f"challenge: {n} levels, hint steps {step_counts[0]}..{step_counts[-1]}")


def check_hotcraft(rep, sheet, main_ids):
    lpath = os.path.join(CONTENT, "hotcraft_levels.tsv")
    header, levels = load(rep, lpath)
    check_header(rep, lpath, header, ["Id", "ThemeName", "ThemeEmoji", "UnlockPrice", "HomeElements",
                                      "IngameElements", "StartElements", "ThemeColors"])
    check_row_width(rep, lpath, levels)
    epath = os.path.join(CONTENT, "hotcraft_elements.tsv")
    eheader, erows = load(rep, epath)
    check_header(rep, epath, eheader, ["Theme", "Id", "Name", "Emoji", "Tier"])
    check_row_width(rep, epath, erows)
    rpath = os.path.join(CONTENT, "hotcraft_recipes.tsv")
    rheader, rrows = load(rep, rpath)
    check_header(rep, rpath, rheader, ["Theme", "First", "Second", "Result", "DiffersFromMain"])
    check_row_width(rep, rpath, rrows)

    theme_ids = [r.get("Id") for r in levels]
    if theme_ids != [str(i) for i in range(1, len(levels) + 1)]:
        rep.error(f"hotcraft_levels.tsv: ids {theme_ids} should run 1..{len(levels)}")
    if len(levels) < MIN_THEMES:
        rep.error(f"hotcraft_levels.tsv: {len(levels)} themes, need at least {MIN_THEMES}")

    names = defaultdict(dict)
    tiers = defaultdict(dict)
    ids = set()
    for r in erows:
        where = f"hotcraft_elements.tsv:{r['_line']}"
        theme, eid, name = r.get("Theme", ""), r.get("Id", ""), r.get("Name", "")
        if theme not in theme_ids:
            rep.error(f"{where}: unknown theme {theme!r}")
        if not ID_RE.match(eid) or eid == "A":
            rep.error(f"{where}: bad id {eid!r}")
        if eid in ids:
            rep.error(f"{where}: id {eid} repeats")
        if eid in main_ids:
            rep.error(f"{where}: id {eid} is also a main catalogue id")
        ids.add(eid)
        check_name(rep, where, name)
        if name.lower() in names[theme]:
            rep.error(f"{where}: name {name} repeats in theme {theme}")
        names[theme][name.lower()] = name
        if r.get("Emoji") not in sheet:
            rep.error(f"{where}: emoji {r.get('Emoji')!r} of {name} is not in the sheet")
        tiers[theme][name] = parse_tier(rep, where, r.get("Tier", ""))

    recipes = defaultdict(list)
    for a, b, res, theme in check_recipe_rows_by_theme(rep, rrows, names):
        recipes[theme].append((a, b, res))

    prices = []
    theme_names = set()
    for r in levels:
        theme = r.get("Id")
        where = f"hotcraft_levels.tsv:{r['_line']}"
        tname = r.get("ThemeName", "").strip()
        if not tname or tname.lower() in theme_names:
            rep.error(f"{where}: theme name {tname!r} empty or repeated")
        theme_names.add(tname.lower())
        if r.get("ThemeEmoji") not in sheet:
            rep.error(f"{where}: theme emoji {r.get('ThemeEmoji')!r} is not in the sheet")
        try:
            prices.append(int(r.get("UnlockPrice", "")))
        except ValueError:
            rep.error(f"{where}: unlock price {r.get('UnlockPrice')!r} is not a number")
            prices.append(None)
        scope = names[theme]
        count = len(scope)
        if not 12 <= count <= 40:
            rep.error(f"{where}: theme {tname} has {count} elements, want 12-40")

        def resolve(col):
            out = []
            for s in split_list(r.get(col, "")):
                c = scope.get(s.lower())
                if c is None:
                    rep.error(f"{where}: {col} names {s!r}, not an element of the theme")
                else:
                    out.append(c)
            if len(set(out)) != len(out):
                rep.error(f"{where}: {col} repeats an element")
            return out

        home, ingame, start = resolve("HomeElements"), resolve("IngameElements"), resolve("StartElements")
        if not 3 <= len(home) <= 5:
            rep.error(f"{where}: {len(home)} home elements, want 3-5")
        if not 2 <= len(start) <= 5:
            rep.error(f"{where}: {len(start)} start elements, want 2-5")
        if set(ingame) != set(scope.values()):
            rep.error(f"{where}: in-game list must hold exactly the theme's elements")
        if ingame[:len(start)] != start and set(ingame[:len(start)]) != set(start):
            rep.error(f"{where}: in-game list should open with the start elements")
        have = set(start)
        for n in ingame[len(start):]:
            if not any(res == n and a in have and b in have for a, b, res in recipes[theme]):
                rep.error(f"{where}: in-game order: {n} cannot be made from the elements before it")
            have.add(n)
        reached = closure(start, recipes[theme])
        missing = set(scope.values()) - reached
        if missing:
            rep.error(f"{where}: theme {tname}: not reachable from the start: {', '.join(sorted(missing))}")
        for a, b, res in recipes[theme]:
            if res in start:
                rep.error(f"{where}: {a} + {b} makes the start element {res}")
        check_tier_rule(rep, f"hotcraft theme {tname}", tiers[theme], recipes[theme], set(start))
        rep.note(f"hot craft {theme} {tname}: {count} elements, {len(recipes[theme])} recipes")
    if prices and prices[0] != 0:
        rep.error("hotcraft_levels.tsv: theme 1 must cost 0")
    for i in range(1, len(prices)):
        if prices[i] is not None and prices[i - 1] is not None and prices[i] <= prices[i - 1]:
            rep.error(f"hotcraft_levels.tsv: price of theme {i+1} must rise")


def check_recipe_rows_by_theme(rep, rows, names):
    out = []
    seen = {}
    for r in rows:
        where = f"hotcraft_recipes.tsv:{r['_line']}"
        theme = r.get("Theme", "")
        scope = names.get(theme)
        if scope is None:
            rep.error(f"{where}: unknown theme {theme!r}")
            continue
        canon = [scope.get(r.get(c, "").strip().lower()) for c in ("First", "Second", "Result")]
        if None in canon:
            rep.error(f"{where}: names an element that theme {theme} does not have")
            continue
        a, b, res = canon
        if res in (a, b):
            rep.error(f"{where}: {res} is one of its own ingredients")
        key = (theme, frozenset((a, b)))
        if key in seen:
            rep.error(f"{where}: pair {a} + {b} appears again in theme {theme} (line {seen[key]})")
            continue
        seen[key] = r["_line"]
        out.append((a, b, res, theme))
    return out


def main():
    rep = Report()
    sheet = load_sheet()
    names, main_ids, recipes = check_main(rep, sheet)
    check_challenge(rep, names, recipes)
    check_hotcraft(rep, sheet, main_ids)
    for n in rep.notes:
        print(n)
    for e in rep.errors[:200]:
        print("ERROR", e)
    if len(rep.errors) > 200:
        print(f"... and {len(rep.errors) - 200} more")
    print("OK" if not rep.errors else f"{len(rep.errors)} errors")
    return 0 if not rep.errors else 1


if __name__ == "__main__":
    sys.exit(main())
