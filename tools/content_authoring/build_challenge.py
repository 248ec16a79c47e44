#!/usr/bin/env python3
"""Writes challenge_levels.tsv from the main catalogue.

The first five levels are fixed one-step classics. Each later level picks a target deep
enough for its step count, takes the target's shortest recipe chain from the four starters
and cuts it so that a start set of 2-4 elements is left with exactly the level's number of
steps, every start element being used. A fixed seed keeps the table stable.
"""
import os
import random
import sys

from lib import CONTENT, STARTERS, read_tsv, write_tsv

FIRST_LEVELS = [("Steam", ["Water", "Fire"]), ("Mud", ["Water", "Earth"]), ("Lava", ["Fire", "Earth"]),
                ("Cloud", ["Steam", "Air"]), ("Stone", ["Lava", "Air"])]
# (number of levels, hint steps) after the first five
PLAN = [(7, 2), (8, 3), (8, 4), (8, 5), (8, 6), (8, 7), (6, 8), (4, 9), (3, 10)]
SEED = 20240601


def load():
    _, erows = read_tsv(os.path.join(CONTENT, "elements.tsv"))
    _, rrows = read_tsv(os.path.join(CONTENT, "recipes.tsv"))
    tiers = {r["Name"]: int(r["Tier"]) for r in erows}
    recipes = [(r["First"], r["Second"], r["Result"]) for r in rrows]
    return tiers, recipes


def plan_from(start, recipes):
    """Shortest known chain to every element reachable from start: name -> set of step results."""
    need = {s: frozenset() for s in start}
    how = {}
    changed = True
    while changed:
        changed = False
        for a, b, res in recipes:
            if a in need and b in need and res not in start:
                cand = need[a] | need[b] | {res}
                if res not in need or len(cand) < len(need[res]):
                    need[res] = cand
                    how[res] = (a, b)
                    changed = True
    return need, how


def cut_chain(target, steps_wanted, how, rng):
    """A start set of 2-4 elements from which target takes exactly steps_wanted steps.

    Begins with the two ingredients of the target's recipe and keeps replacing a start
    element by the ingredients it is made from, until the chain has the wanted length.
    """
    start = set(how[target])
    made = {target}
    while True:
        steps = len(made)
        if steps == steps_wanted:
            if 2 <= len(start) <= 4:
                return start, ordered_steps(target, start, how)
            return None
        choices = [x for x in start if x in how]
        if not choices:
            return None
        x = rng.choice(choices)
        start.discard(x)
        made.add(x)
        for y in how[x]:
            if y not in made:
                start.add(y)


def ordered_steps(target, start, how):
    done = set(start)
    steps = []

    def make(x):
        if x in done:
            return
        a, b = how[x]
        make(a)
        make(b)
        steps.append((a, b, x))
        done.add(x)

    make(target)
    return steps


def main():
    tiers, recipes = load()
    rng = random.Random(SEED)
    lookup = {frozenset((a, b)): r for a, b, r in recipes}
    rows = []
    used = set()
    for target, start in FIRST_LEVELS:
        assert lookup[frozenset(start)] == target
        rows.append((len(rows) + 1, target, ", ".join(start), f"{start[0]} + {start[1]} = {target}"))
        used.add(target)
    _, how = plan_from(STARTERS, recipes)
    names = sorted((n for n in tiers if n not in STARTERS), key=lambda n: tiers[n])
    for count, steps_wanted in PLAN:
        for _ in range(count):
            best = None
            for attempt in range(20000):
                # deeper targets for longer chains, so the hard levels end on advanced elements
                lo = min(len(names) - 50, 20 + 60 * (steps_wanted - 1))
                target = rng.choice(names[lo:])
                if target in used:
                    continue
                found = cut_chain(target, steps_wanted, how, rng)
                if found:
                    best = (target,) + found
                    break
            if not best:
                print(f"no level found for {steps_wanted} steps")
                return 1
            t, start, steps = best
            used.add(t)
            hint = "; ".join(f"{a} + {b} = {r}" for a, b, r in steps)
            rows.append((len(rows) + 1, t, ", ".join(sorted(start, key=lambda n: (tiers[n], n))), hint))
    write_tsv(os.path.join(CONTENT, "challenge_levels.tsv"), ["Level", "Target", "StartElements", "HintSteps"], rows)
    print(f"{len(rows)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
