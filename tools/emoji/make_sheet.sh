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
    # Lines look like: "0023 FE0F 20E3  ; fully-qualified  # #️⃣ E0.6 keycap: #".
    # The comment starts at the first "# " after the status; the emoji itself may be "#".
    grep '; fully-qualified' "$src" | awk '
        {
            semi = index($0, ";"); cps = substr($0, 1, semi - 1); gsub(/^ +| +$/, "", cps);
            rest = substr($0, semi + 1); rest = substr(rest, index(rest, "# ") + 2);
            n = split(rest, parts, " ");
            emoji = parts[1];
            name = ""; for (i = 3; i <= n; i++) name = name (i > 3 ? " " : "") parts[i];
            printf "%d\t%s\t%s\t%s\n", NR - 1, cps, emoji, name;
        }'
} > "$out"
echo "wrote $(($(wc -l < "$out") - 1)) emoji to $out"
