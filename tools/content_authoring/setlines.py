#!/usr/bin/env python3
"""Authoring aid: replaces (or with an empty recipe list, deletes) element lines by name.

Input lines on stdin: "Name | Emoji | recipes..." to replace the element's line (or append
it to the last source file when new), or "-Name" to delete the element.
"""
import glob
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
paths = sorted(glob.glob(os.path.join(here, "source", "[0-9]*.txt")))
edits = {}
deletes = set()
for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    if line.startswith("-"):
        deletes.add(line[1:].strip().lower())
    else:
        edits[line.split("|")[0].strip().lower()] = line
done = set()
for p in paths:
    out = []
    for line in open(p, encoding="utf-8"):
        key = line.split("|")[0].strip().lower() if not line.startswith("#") else None
        if key in deletes:
            continue
        if key in edits:
            out.append(edits[key] + "\n")
            done.add(key)
        else:
            out.append(line)
    open(p, "w", encoding="utf-8").write("".join(out))
new = [v for k, v in edits.items() if k not in done]
if new:
    target = sys.argv[1] if len(sys.argv) > 1 else paths[-1]
    with open(target, "a", encoding="utf-8") as f:
        for v in new:
            f.write(v + "\n")
print(f"{len(done)} replaced, {len(new)} added, {len(deletes)} deleted")
