#!/usr/bin/env python3
"""Authoring aid: rewrites source/*.txt without the recipes that cannot stand.

Drops recipes naming an unknown element, recipes whose pair already makes another
element earlier in the sources, malformed recipes, and the (Element|First + Second)
pairs listed in an optional removal file given as the first argument.
"""
import glob
import os
import sys


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    paths = sorted(glob.glob(os.path.join(here, "source", "[0-9]*.txt")))
    removals = set()
    if len(sys.argv) > 1:
        for line in open(sys.argv[1], encoding="utf-8"):
            if "|" in line:
                name, rec = line.strip().split("|", 1)
                pair = frozenset(x.strip().lower() for x in rec.split("+"))
                removals.add((name.strip().lower(), pair))
    names = set()
    for p in paths:
        for line in open(p, encoding="utf-8"):
            if line.strip() and not line.startswith("#"):
                names.add(line.split("|")[0].strip().lower())
    seen = set()
    dropped = 0
    for p in paths:
        out = []
        for line in open(p, encoding="utf-8"):
            if not line.strip() or line.startswith("#"):
                out.append(line)
                continue
            parts = [x.strip() for x in line.rstrip("\n").split("|")]
            keep = parts[:2]
            for r in parts[2:]:
                pair = [x.strip() for x in r.split("+")]
                key = frozenset(x.lower() for x in pair)
                bad = (len(pair) != 2 or any(x.lower() not in names for x in pair)
                       or key in seen or (parts[0].lower(), key) in removals
                       or parts[0].lower() in key)
                if bad:
                    dropped += 1
                    continue
                seen.add(key)
                keep.append(" + ".join(pair))
            if len(keep) == 2 and parts[0].lower() not in ("water", "fire", "earth", "air"):
                print(f"no recipe left: {parts[0]}")
            out.append(" | ".join(keep) + "\n")
        open(p, "w", encoding="utf-8").write("".join(out))
    print(f"dropped {dropped} recipes")


if __name__ == "__main__":
    main()
