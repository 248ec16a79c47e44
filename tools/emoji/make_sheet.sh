#!/usr/bin/env bash
# Regenerates assets/emoji/sheet.tsv, the ordered emoji table that element pictures
# index into ("<sprite index=N>"). Source: Unicode's emoji-test.txt (Debian package
# unicode-data, /usr/share/unicode/emoji/emoji-test.txt, Emoji 15.0), fully-qualified
# sequences in file order. Indices are stable as long as the source version is.
# Composed pictures (rows with a Badge or Tint, added by the content authoring scripts)
# are carried over from the current sheet, in their order, after the Unicode rows.
set -euo pipefail
src=${1:-/usr/share/unicode/emoji/emoji-test.txt}
out=${2:-$(dirname "$0")/../../assets/emoji/sheet.tsv}
composed=$(mktemp)
trap 'rm -f "$composed"' EXIT
if [[ -f "$out" ]]; then
    awk -F'\t' 'NR > 1 && (($5 != "") || ($6 != ""))' "$out" > "$composed"
fi
{
    printf 'Index\tCodepoints\tEmoji\tName\tBadge\tTint\n'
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
} > "$out.new"
unicode_rows=$(($(wc -l < "$out.new") - 1))
awk -F'\t' -v OFS='\t' -v first="$unicode_rows" '{ $1 = first + NR - 1; print }' "$composed" >> "$out.new"
mv "$out.new" "$out"
echo "wrote $unicode_rows emoji and $(wc -l < "$composed") composed pictures to $out"
