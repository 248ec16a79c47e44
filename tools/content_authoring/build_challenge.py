#!/usr/bin/env python3
"""Writes challenge_levels.tsv from the main catalogue.

The first five levels are fixed one-step classics. Every later level has a chosen target
and number of hint steps (LEVELS); its chain is searched in the main recipes: starting
from a recipe of the target, an ingredient is replaced by the ingredients of one of its
own recipes (always of lower tiers) until exactly the wanted number of steps is left,
with 2-4 starting elements, each of them used. A chain is kept only when no shorter
route makes the target from its starting elements (shortest_route.py), so the hint a
level shows is a shortest route. Among the chains found, the one whose steps the levels
before use least wins, and no step may serve more than MAX_LEVELS_PER_STEP levels. From
level 7 on, a chain must also defeat blind guessing (see level_odds.py). Levels are then
ordered by real difficulty: hint length, then the blind player's median tries. Nothing
all_ages.tsv names (blocked, or kept with care) starts, ends or passes through a level.
A fixed seed keeps the table stable.
"""
import os
import random
import statistics
import sys
from collections import Counter

from level_odds import blind_tries, step_key
from lib import CONTENT, read_tsv, write_tsv
from shortest_route import shortest_route

FIRST_LEVELS = [("Steam", ["Water", "Fire"]), ("Mud", ["Water", "Earth"]), ("Lava", ["Fire", "Earth"]),
                ("Cloud", ["Steam", "Air"]), ("Stone", ["Lava", "Air"])]
# (target, hint steps) of levels 6 onwards; a target may name alternatives "A|B", the first
# that keeps the rules wins
LEVELS = [
    ("Root", 2),
    ("Kraken", 3), ("Birthday Cake", 3), ("Printer", 3), ("Christmas Tree", 3),
    ("Magnifying Glass", 3), ("Bow", 3), ("Beetle", 3), ("Cherry Blossom", 3), ("Hair", 3),
    ("Anchor", 3), ("Space", 3), ("Sunflower", 3), ("Needle", 3), ("Map", 3),
    ("Alphabet", 4), ("Dumpling", 4), ("Mill", 4), ("Cyborg", 4), ("Basket", 4), ("Park", 4),
    ("Custard", 4), ("Evening", 4),
    ("Knot", 5), ("Morning", 5), ("Bun", 5), ("Ladder", 5), ("Wizard", 5), ("Shrine", 5),
    ("Cheese", 5), ("Roller Coaster", 5),
    ("Full Moon", 6), ("Rice", 6), ("Black Hole", 6), ("Gravity", 6), ("Pinecone", 6),
    ("Garlic", 6), ("Lollipop", 6), ("Satellite Dish", 6),
    ("Farm", 7), ("Hot Air Balloon", 7), ("City", 7), ("Sea Serpent", 7), ("Elf", 7),
    ("Science", 7), ("Charcoal", 7), ("Canyon", 7),
    ("Chest", 8), ("Donkey", 8), ("Shooting Star", 8), ("Chair", 8), ("Toolbox|Compass|Backpack|Treasure Map|Anvil", 8),
    ("Umbrella|Lighthouse|Violin|Robot|Library|Telescope", 8),
    ("Eclipse|Piano|Castle|Rocket", 9), ("Flute|Saxophone|Trumpet|Banjo|Accordion|Camera", 9), ("Rice Ball|Sushi|Pizza|Guitar", 9),
    ("Star|Train|Computer|Museum|Airplane", 9),
    ("Coin|Bank|Skyscraper|Spaceship", 10), ("Otter|Beaver|Whale|Submarine", 10), ("Steamship|Speedboat|Helicopter|Motorcycle|Television", 10),
]
MAX_LEVELS_PER_STEP = 5
# From this level on, a blind guesser must need this many tries (median) and win within
# FEW_TRIES tries in at most MAX_FEW_SHARE of the runs.
BLIND_FROM_LEVEL = 7
MIN_BLIND_MEDIAN = 40
FEW_TRIES = 10
MAX_FEW_SHARE = 0.10
BLIND_RUNS = 1000


def unsuitable_words():
    """Word sequences of all_ages.tsv (both rules): kept out of every level."""
    _, rows = read_tsv(os.path.join(CONTENT, "all_ages.tsv"))
    return [tuple(r["Words"].lower().split()) for r in rows]


def words_of(name):
    return tuple(name.lower().replace("-", " ").split())


def names_word(name, words):
    w = words_of(name)
    return any(w[i:i + len(seq)] == seq for seq in words for i in range(len(w)))


# Real recipes, but too far-fetched to be shown as a hint a player should follow.
FAR_FETCHED_STEPS = {
    ("Duck", "Rain", "Joy"), ("Horse", "Farm", "Donkey"), ("Camel", "Mountain", "Llama"),
    ("Llama", "Hill", "Farm"), ("Lizard", "Life", "Animal"), ("Fruit", "Worm", "Apple"),
    ("Lizard", "Cold", "Fur"), ("Lizard", "Fur", "Mammal"),
}
CHAINS_PER_LEVEL = 60
ATTEMPTS_PER_LEVEL = 6000
SEED = 20240601


def load():
    _, erows = read_tsv(os.path.join(CONTENT, "elements.tsv"))
    _, rrows = read_tsv(os.path.join(CONTENT, "recipes.tsv"))
    tiers = {r["Name"]: int(r["Tier"]) for r in erows}
    recipes = [(r["First"], r["Second"], r["Result"]) for r in rrows]
    return tiers, recipes


def downward_recipes(tiers, recipes):
    """Recipes of each element whose ingredients both sit on lower tiers (no loops)."""
    made_by = {}
    for a, b, res in recipes:
        if tiers[a] < tiers[res] and tiers[b] < tiers[res]:
            made_by.setdefault(res, []).append((a, b))
    return made_by


def random_chain(target, steps_wanted, made_by, rng):
    """(start set, steps) of a random chain to target with exactly steps_wanted steps, or None."""
    how = {target: rng.choice(made_by[target])}
    start = set(how[target])
    while len(how) < steps_wanted:
        choices = sorted(x for x in start if x in made_by)
        if not choices:
            return None
        x = rng.choice(choices)
        how[x] = rng.choice(made_by[x])
        start.discard(x)
        start.update(y for y in how[x] if y not in how)
    if not 2 <= len(start) <= 4 or target in start:
        return None
    return start, ordered_steps(target, start, how)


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


def suitable(start, steps, unsuitable):
    names = set(start) | {n for step in steps for n in step}
    far_fetched = {step_key(s) for s in FAR_FETCHED_STEPS}
    return (not any(names_word(n, unsuitable) for n in names)
            and not any(step_key(s) in far_fetched for s in steps))


def blind_median(lookup, start, target, rng):
    """(median tries, share winning within FEW_TRIES) of the blind player."""
    runs = [blind_tries(lookup, sorted(start), target, rng) for _ in range(BLIND_RUNS)]
    return statistics.median(runs), sum(1 for t in runs if t <= FEW_TRIES) / len(runs)


def pick_level(level, target, steps_wanted, made_by, recipes, lookup, uses, rng, blind_rng, unsuitable):
    """(start, steps, blind median) of the chain to target whose steps are least used so far;
    None when none qualifies."""
    chains = {}
    for _ in range(ATTEMPTS_PER_LEVEL):
        found = random_chain(target, steps_wanted, made_by, rng)
        if not found or not suitable(*found, unsuitable):
            continue
        start, steps = found
        if shortest_route(start, target, recipes, steps_wanted - 1):
            continue
        keys = [step_key(s) for s in steps]
        if any(uses[k] >= MAX_LEVELS_PER_STEP for k in keys):
            continue
        chains[(frozenset(start), tuple(steps))] = (sum(uses[k] for k in keys), sorted(start), steps)
        if len(chains) >= CHAINS_PER_LEVEL:
            break
    for _, start, steps in sorted(chains.values(), key=lambda c: (c[0], c[1], c[2])):
        median, few = blind_median(lookup, start, target, blind_rng)
        if level < BLIND_FROM_LEVEL or (median >= MIN_BLIND_MEDIAN and few <= MAX_FEW_SHARE):
            return start, steps, median
    return None


def main():
    tiers, recipes = load()
    rng = random.Random(SEED)
    blind_rng = random.Random(SEED + 1)  # separate, so chain choices do not hang on the run count
    lookup = {frozenset((a, b)): r for a, b, r in recipes}
    made_by = downward_recipes(tiers, recipes)
    rows = []
    uses = Counter()
    unsuitable = unsuitable_words()
    for target, start in FIRST_LEVELS:
        assert lookup[frozenset(start)] == target
        step = (start[0], start[1], target)
        rows.append((len(rows) + 1, target, ", ".join(start), f"{start[0]} + {start[1]} = {target}"))
        uses[step_key(step)] += 1
    later = []
    for targets, steps_wanted in LEVELS:
        level = len(rows) + len(later) + 1
        for target in targets.split("|"):
            picked = pick_level(level, target, steps_wanted, made_by, recipes, lookup, uses, rng, blind_rng,
                                unsuitable)
            if picked:
                break
        if not picked:
            print(f"level {level}: no chain of {steps_wanted} steps to {target} keeps the rules")
            return 1
        start, steps, median = picked
        uses.update(step_key(s) for s in set(steps))
        hint = "; ".join(f"{a} + {b} = {r}" for a, b, r in steps)
        later.append((len(steps), median, level, target, ", ".join(sorted(start, key=lambda n: (tiers[n], n))),
                      hint))
    # Real difficulty decides the order: more steps later, then more blind tries later.
    for steps, median, _, target, start, hint in sorted(later):
        rows.append((len(rows) + 1, target, start, hint))
    write_tsv(os.path.join(CONTENT, "challenge_levels.tsv"), ["Level", "Target", "StartElements", "HintSteps"], rows)
    print(f"{len(rows)} levels; the most used step serves {uses.most_common(1)[0][1]} of them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
