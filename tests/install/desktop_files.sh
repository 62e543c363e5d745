#!/usr/bin/env bash
# The installed desktop entry, metainfo, icons and manual page agree with
# one another and with the project:
#
#   desktop_files.sh INSTALLED DATADIR MANDIR VERSION MIN MAX DEFAULT
#
# The entry is named after the application id and shows its icon, found in
# every size; the metainfo has the same id, launches that entry and names
# the project's version as its release, as the manual page does; each
# carries what the desktop and software centres read; and the metainfo and
# both manual pages give the board's limits MIN to MAX and its size at
# start DEFAULT as the build filled them in.
set -uo pipefail

readonly installed=$1 datadir=$2 mandir=$3 version=$4 min=$5 max=$6 default=$7
readonly id=io.github.vornu.Vornu
readonly entry=$installed/$datadir/applications/$id.desktop
readonly metainfo=$installed/$datadir/metainfo/$id.metainfo.xml
readonly manual=$installed/$mandir/man6/vornu.6.gz
readonly brain_manual=$installed/$mandir/man6/pbrain-vornu.6.gz

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The value of KEY in the entry's main group.
entry_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$entry" | head -n 1
}

# The entry.
expect_entry() {
    [ "$(entry_value "$1")" = "$2" ] || fail "the desktop entry has $1='$(entry_value "$1")', not '$2'"
}
expect_entry Name Vornu
expect_entry Categories 'Game;BoardGame;'
expect_entry Icon "$id"
for key in 'Comment' 'Comment\[hu\]' 'Keywords' 'Exec' 'StartupWMClass'; do
    [ -n "$(entry_value "$key")" ] || fail "the desktop entry has no ${key//\\/}"
done
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$installed/$datadir/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon called $id"
done
[ -f "$installed/$datadir/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon called $id"

# The metainfo: one element each, read as text.
metainfo_element() {
    tr '\n' ' ' <"$metainfo" | grep -o "<$1[^>]*>[^<]*</$1>" | head -n 1 | sed 's/<[^>]*>//g'
}
expect_metainfo() {
    [ "$(metainfo_element "$1")" = "$2" ] || fail "the metainfo's $1 is '$(metainfo_element "$1")', not '$2'"
}
expect_metainfo id "$id"
expect_metainfo launchable "$id.desktop"
expect_metainfo name Vornu
expect_metainfo metadata_license CC0-1.0
expect_metainfo project_license GPL-3.0-or-later
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
    fail "the metainfo's release is not $version with a date"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no OARS rating"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"

# The manual page's header names the version.
zcat "$manual" | grep -q "^\.TH VORNU 6 .*\"Vornu $version\"" || fail "the manual page is not of version $version"

# The board's sizes, in each text that names them.
tr -s ' \n' '  ' <"$metainfo" | grep -qF "$default by $default cells, $min to $max in the settings" ||
    fail "the metainfo does not give the board as $default by $default cells, $min to $max"
zcat "$manual" | grep -qF "a board of $default \(mu $default cells" ||
    fail "vornu(6) does not give the board at start as $default by $default cells"
zcat "$manual" | grep -qF "the board size, $min to $max" || fail "vornu(6) does not give the sizes $min to $max"
zcat "$brain_manual" | grep -qF "n from $min to $max" || fail "pbrain-vornu(6) does not give the sizes $min to $max"

[ "$failures" -eq 0 ] || exit 1
echo "desktop files: entry, icons, metainfo and manual page agree, version $version"
