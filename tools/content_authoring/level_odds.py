#!/usr/bin/env python3
"""How much thinking each challenge level asks for, measured against blind guessing.

For every level of challenge_levels.tsv, with the main recipes:
- per hint step, the chance that a random pair of the elements the player holds by then
  (the starting set and the results of the steps before) makes that step's result;
- the tries a blind player needs: one who drops random pairs of whatever the panel holds
  (every crafted element joins it, as in the game), median and the share who win in
  10 tries or fewer, over many seeded runs;
- how many levels each hint step appears in.

Run: python3 level_odds.py [--levels 7-10] [--runs N]
"""
import argparse
import os
import random
import statistics
import sys
from collections import Counter

from lib import CONTENT, read_tsv, split_list

FEW_TRIES = 10
TRY_LIMIT = 400  # a blind player who needs more than this has lost long before


def load():
    _, rrows = read_tsv(os.path.join(CONTENT, "recipes.tsv"))
    _, lrows = read_tsv(os.path.join(CONTENT, "challenge_levels.tsv"))
    lookup = {frozenset((r["First"], r["Second"])): r["Result"] for r in rrows}
    levels = []
    for r in lrows:
        steps = []
        for part in r["HintSteps"].split(";"):
            left, result = part.split("=")
            a, b = (x.strip() for x in left.split("+"))
            steps.append((a, b, result.strip()))
        levels.append((int(r["Level"]), r["Target"], split_list(r["StartElements"]), steps))
    return lookup, levels


def pairs(held):
    held = sorted(held)
    return [(held[i], held[j]) for i in range(len(held)) for j in range(i, len(held))]


def step_chances(lookup, start, steps):
    """Per step: (pairs that make its result, all pairs) among the elements held by then."""
    held = set(start)
    out = []
    for _, _, result in steps:
        candidates = pairs(held)
        hits = sum(1 for a, b in candidates if lookup.get(frozenset((a, b))) == result)
        out.append((hits, len(candidates)))
        held.add(result)
    return out


def blind_tries(lookup, start, target, rng):
    held = list(dict.fromkeys(start))
    known = set(held)
    for tries in range(1, TRY_LIMIT + 1):
        result = lookup.get(frozenset((rng.choice(held), rng.choice(held))))
        if result == target:
            return tries
        if result and result not in known:
            known.add(result)
            held.append(result)
    return TRY_LIMIT


def step_key(step):
    a, b, result = step
    return (frozenset((a.lower(), b.lower())), result.lower())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", default="", help="a range such as 7-10 (default: all)")
    parser.add_argument("--runs", type=int, default=2000)
    args = parser.parse_args()
    lookup, levels = load()
    if args.levels:
        lo, _, hi = args.levels.partition("-")
        wanted = range(int(lo), int(hi or lo) + 1)
        shown = [lv for lv in levels if lv[0] in wanted]
    else:
        shown = levels
    rng = random.Random(7)
    print("level target                 steps start  blind median  win<=10  step odds (hits/pairs)")
    for level, target, start, steps in shown:
        odds = step_chances(lookup, start, steps)
        runs = [blind_tries(lookup, start, target, rng) for _ in range(args.runs)]
        few = sum(1 for t in runs if t <= FEW_TRIES) / len(runs)
        text = " ".join(f"{h}/{n}" for h, n in odds)
        print(f"{level:5} {target:22.22} {len(steps):5} {len(start):5} "
              f"{statistics.median(runs):13.0f} {few:8.0%}  {text}")
    uses = Counter(step_key(s) for _, _, _, steps in levels for s in set(map(tuple, steps)))
    names = {step_key(s): f"{s[0]} + {s[1]} = {s[2]}" for _, _, _, steps in levels for s in steps}
    print("\nmost repeated hint steps (levels):")
    for key, count in uses.most_common(8):
        print(f"  {count:3}  {names[key]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
