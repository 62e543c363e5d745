#!/usr/bin/env bash
# Checks the Debian package as an archive: its name follows Debian's scheme,
# it holds exactly the files and links of package_files.txt, it depends on
# exactly the packages of package_depends.txt, its version is the one the
# metainfo and the manual pages name, the manual pages pass mandoc's lint,
# and lintian finds no error or warning that the package's overrides do not
# take back, each override with a comment saying why (lintian's notes are
# shown).
#
#   check_package.sh DEB
set -uo pipefail

readonly deb=$1
here=$(cd "$(dirname "$0")" && pwd)
readonly here
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }

# Name, version, architecture, section, maintainer and description.
readonly package=$(field Package) version=$(field Version) architecture=$(field Architecture)
[ "$(basename "$deb")" = "${package}_${version}_${architecture}.deb" ] ||
    fail "the file is called $(basename "$deb"), not ${package}_${version}_${architecture}.deb"
[ "$(field Section)" = games ] || fail "the section is '$(field Section)', not games"
for name in Maintainer Description Homepage; do
    [ -n "$(field "$name")" ] || fail "the package has no $name field"
done

# The files and links, without the folders.
contents=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | LC_ALL=C sort)
if [ "$contents" != "$(LC_ALL=C sort "$here/package_files.txt")" ]; then
    fail "the package's files are not those of package_files.txt (< expected, > packed):"
    diff <(LC_ALL=C sort "$here/package_files.txt") <(echo "$contents") >&2
fi

# The packages it depends on, without their versions. A line of
# package_depends.txt names one package by each name it has on a release
# the game is built for, joined by | (Debian 13 added t64 to the names of
# libraries whose interfaces hold a time_t).
listed_as() {
    awk -F'|' -v name="$1" '{ for (i = 1; i <= NF; i++) if ($i == name) { print; found = 1; exit } }
        END { if (!found) print name }' "$here/package_depends.txt"
}
depends=$(field Depends | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | while read -r name; do
    listed_as "$name"
done | LC_ALL=C sort)
if [ "$depends" != "$(LC_ALL=C sort "$here/package_depends.txt")" ]; then
    fail "the package depends on '$(field Depends)', not on the packages of package_depends.txt"
fi

# No hold on one Qt build: dpkg-shlibdeps adds one for a private symbol of
# Qt's that the program links, and the package would then become
# uninstallable with the next Qt update of its release.
if field Depends | grep -qE 'qt6-base(-private)?-abi'; then
    fail "the package holds to one Qt build: $(field Depends)"
fi

# One version: the package's, less its Debian revision, is the metainfo's
# release and the manual page's.
dpkg-deb --extract "$deb" "$work/root"
readonly upstream=${version%-*}
grep -q "<release version=\"$upstream\"" "$work"/root/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo names no release $upstream"

for page in vornu pbrain-vornu; do
    zcat "$work/root/usr/share/man/man6/$page.6.gz" | grep -q "^\.TH .*\"Vornu $upstream\"" ||
        fail "the manual page $page(6) is not of version $upstream"
    zcat "$work/root/usr/share/man/man6/$page.6.gz" >"$work/$page.6"
    mandoc -T lint "$work/$page.6" || fail "mandoc finds faults in $page(6)"
done

# The programs are stripped as Debian strips them, without the compilers'
# .comment section.
for program in "$work"/root/usr/games/* "$work"/root/usr/libexec/vornu/*; do
    [ -L "$program" ] || ! readelf --section-headers --wide "$program" 2>/dev/null | grep -q ' \.comment ' ||
        fail "${program#"$work/root"} keeps its .comment section"
done

# Each override of lintian's follows a comment.
overrides=$work/root/usr/share/lintian/overrides/$package
[ ! -f "$overrides" ] || awk '/^[^#]/ && previous !~ /^#/ { print; bad = 1 } { previous = $0 }
    END { exit bad }' "$overrides" || fail "these lintian overrides come with no comment saying why"

echo "--- lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

[ "$failures" -eq 0 ] || exit 1
echo "package: $(basename "$deb") holds the $(wc -l <<<"$contents") expected files," \
    "depends on $(field Depends)"
