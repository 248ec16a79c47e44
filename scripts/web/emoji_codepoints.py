#!/usr/bin/env python3
"""Prints the codepoints (hex, comma-separated) of every emoji the game can show: those of
the content tables and the ones written in the sources (screens, popups, buttons). The
web build keeps only these glyphs of the colour emoji font, a fraction of its size."""
import pathlib
import sys

# Below this every character is text (Latin, punctuation, arrows drawn by the text font).
FIRST_EMOJI_RANGE = 0x2190
# Joiners and modifiers that sequences need even though no file writes them alone.
SEQUENCE_PARTS = [0x200D, 0xFE0F, 0x20E3] + list(range(0x1F3FB, 0x1F400))


def main(roots):
    found = set(SEQUENCE_PARTS)
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix not in (".tsv", ".cpp", ".h", ".json"):
                continue
            text = path.read_text(encoding="utf-8", errors="ignore")
            found.update(ord(c) for c in text if ord(c) >= FIRST_EMOJI_RANGE)
    print(",".join(f"{cp:X}" for cp in sorted(found)))


if __name__ == "__main__":
    main(sys.argv[1:])
