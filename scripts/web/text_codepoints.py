#!/usr/bin/python3
"""Prints the code points (hex ranges, comma-separated) the text fonts must keep in the
web build: printable Latin and its punctuation, Greek and basic Cyrillic (what a player
types into the search and name fields; the desktop game's fonts draw these too, so a
name typed in either build shows in both) and every character the content tables and
the sources write. The fonts are cut down to these, a tenth of their size.

usage: text_codepoints.py DIR...
"""
import pathlib
import sys

# Greek and Cyrillic add about 16 KB (compressed) to each face.
TYPED_RANGES = ["20-7E", "A0-17F", "370-3FF", "400-45F", "2000-206F", "20AC", "2122", "2190-21FF",
                "FFFD"]


def main(roots):
    found = set()
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in (".tsv", ".cpp", ".h", ".json"):
                found.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore")
                             if ord(c) >= 0x20)
    print(",".join(TYPED_RANGES + [f"{cp:X}" for cp in sorted(found)]))


if __name__ == "__main__":
    main(sys.argv[1:])
