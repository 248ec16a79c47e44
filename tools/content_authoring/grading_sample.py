#!/usr/bin/env python3
"""Draws the blind grading sample of the recipes: MAIN_COUNT main recipes and every recipe
of THEME_COUNT themes, chosen and shuffled by a fixed seed, so that a grader sees each
recipe without where it came from or how it was authored, and a later grading can use the
same sample.

Run: python3 grading_sample.py [--seed N]; one recipe a line, "id  First + Second = Result",
ids M001... for the main catalogue and T<theme id>-001... for the themes. A grader marks
each line sensible, stretch or nonsense.
"""
import argparse
import os
import random
import sys

from lib import CONTENT, read_tsv

SEED = 27
MAIN_COUNT = 150
THEME_COUNT = 3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=SEED)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    _, main_rows = read_tsv(os.path.join(CONTENT, "recipes.tsv"))
    _, levels = read_tsv(os.path.join(CONTENT, "hotcraft_levels.tsv"))
    _, theme_rows = read_tsv(os.path.join(CONTENT, "hotcraft_recipes.tsv"))
    themes = rng.sample(sorted(levels, key=lambda r: int(r["Id"])), THEME_COUNT)
    print("# seed", args.seed, "- themes:", ", ".join(t["ThemeName"] for t in themes))
    for i, r in enumerate(rng.sample(main_rows, MAIN_COUNT), 1):
        print(f"M{i:03}  {r['First']} + {r['Second']} = {r['Result']}")
    for theme in themes:
        rows = [r for r in theme_rows if r["Theme"] == theme["Id"]]
        rng.shuffle(rows)
        for i, r in enumerate(rows, 1):
            print(f"T{theme['Id']}-{i:03}  {r['First']} + {r['Second']} = {r['Result']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
