#!/usr/bin/env python3
"""Authoring aid: renames main elements everywhere, keeping their ids.

Arguments: "Old Name=New Name" or "Old Name=New Name=emoji". The name changes in every
source line (the element's own and every recipe naming it) and in elements.tsv, where
build_main.py finds the ids of known elements by name; so the renamed element keeps its
id and tier and saves that hold it keep it. Run build_main.py afterwards.
"""
import glob
import os
import sys

from lib import CONTENT, read_tsv, write_tsv


def rename_cell(cell, renames):
    """A source cell: a name, or a recipe "First + Second"."""
    parts = [p.strip() for p in cell.split("+")]
    if len(parts) == 2 and all(parts):
        return " + ".join(renames.get(p.lower(), (p, None))[0] for p in parts)
    return renames.get(cell.strip().lower(), (cell.strip(), None))[0]


def main():
    renames = {}
    for arg in sys.argv[1:]:
        old, new, *emoji = arg.split("=")
        renames[old.strip().lower()] = (new.strip(), emoji[0].strip() if emoji else None)
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "source", "[0-9]*.txt"))):
        out = []
        for line in open(path, encoding="utf-8"):
            if not line.strip() or line.startswith("#"):
                out.append(line)
                continue
            parts = [p.strip() for p in line.rstrip("\n").split("|")]
            own = renames.get(parts[0].lower())
            if own and own[1]:
                parts[1] = own[1]
            parts = [rename_cell(parts[0], renames), parts[1]] + [rename_cell(p, renames) for p in parts[2:]]
            out.append(" | ".join(parts) + "\n")
        open(path, "w", encoding="utf-8").write("".join(out))
    header, rows = read_tsv(os.path.join(CONTENT, "elements.tsv"))
    table = []
    for row in rows:
        new, emoji = renames.get(row["Name"].lower(), (row["Name"], None))
        table.append([row["Id"], new, emoji or row["Emoji"], row["Tier"]])
    write_tsv(os.path.join(CONTENT, "elements.tsv"), header, table)
    print(f"{len(renames)} renamed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
