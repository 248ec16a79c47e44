#!/usr/bin/env bash
# Regenerates assets/emoji/sheet.tsv, the ordered emoji table that element pictures
# index into ("<sprite index=N>"). Source: Unicode's emoji-test.txt (Debian package
# unicode-data, /usr/share/unicode/emoji/emoji-test.txt, Emoji 15.0), fully-qualified
# sequences in file order. Indices are stable as long as the source version is.
set -euo pipefail
src=${1:-/usr/share/unicode/emoji/emoji-test.txt}
out=${2:-$(dirname "$0")/../../assets/emoji/sheet.tsv}
{
    printf 'Index\tCodepoints\tEmoji\tName\n'
    grep '; fully-qualified' "$src" | awk -F'#' '
        {
            split($1, left, ";"); cps = left[1]; gsub(/^ +| +$/, "", cps);
            rest = $2; sub(/^ /, "", rest);
            n = split(rest, parts, " ");
            emoji = parts[1];
            name = ""; for (i = 3; i <= n; i++) name = name (i > 3 ? " " : "") parts[i];
            printf "%d\t%s\t%s\t%s\n", NR - 1, cps, emoji, name;
        }'
} > "$out"
echo "wrote $(($(wc -l < "$out") - 1)) emoji to $out"
