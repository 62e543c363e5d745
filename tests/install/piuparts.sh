#!/usr/bin/env bash
# piuparts on the Debian package, each run in a copy of the bare Debian
# root that tools/fresh_root.sh keeps (made first where it is not there):
#
#   piuparts.sh install RELEASE DEB
#       installs DEB, with what it depends on but not what it recommends,
#       on a fresh RELEASE, purges it, and checks that nothing was left
#   piuparts.sh upgrade OLD-RELEASE OLD-DEB NEW-RELEASE NEW-DEB
#       installs OLD-DEB from a local repository on a fresh OLD-RELEASE,
#       upgrades the system to NEW-RELEASE with apt-get dist-upgrade, NEW-DEB
#       offered by a second local repository, and checks that the
#       dist-upgrade upgraded the game from the one to the other rather than
#       removing it (piuparts itself installs the package again after a
#       dist-upgrade that dropped it); then purges
#
# piuparts's log, with what each command in its roots printed, goes to
# build/piuparts/, and its end is shown on a failure.
# Exits with 77 (skipped) where this is not root or has no piuparts.
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly scripts=$PWD/tests/install/piuparts

[ "$(id -u)" -eq 0 ] || { echo "piuparts: skipped, needs root"; exit 77; }
command -v piuparts >/dev/null || { echo "piuparts: skipped, no piuparts (Debian's package piuparts)"; exit 77; }

# The bare root of the release $1.
bare_root() {
    local out
    out=$(bash tools/fresh_root.sh --bare "$1") || { echo "$out" >&2; return 1; }
    tail -n 1 <<<"$out"
}

# A local repository of its own in the folder $1 holding the package $2.
make_repository() {
    mkdir -p "$1"
    cp "$2" "$1/"
    (cd "$1" && dpkg-scanpackages --multiversion . /dev/null >Packages 2>/dev/null)
}

mkdir -p build/piuparts
work=$(mktemp -d /var/tmp/vornu-piuparts.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Runs piuparts with the arguments $2..., its log in build/piuparts/$1.log.
run_piuparts() {
    local log=build/piuparts/$1.log started=$SECONDS
    shift
    # piuparts adds to a log that is there.
    rm -f "$log"
    # piuparts's own temporary roots go beside the copies, not in a /tmp
    # that may be mounted nodev.
    # Debian 13's debconf keeps a scratch folder, which Debian 12's piuparts
    # takes for a file the package left.
    if ! piuparts --tmpdir "$work" --log-file "$log" --ignore=/var/cache/debconf/tmp.ci/ "$@" \
        >/dev/null 2>&1; then
        tail -n 40 "$log"
        echo "piuparts: failed; its log is $log"
        return 1
    fi
    echo "piuparts: passed in $((SECONDS - started)) s:" \
        "$(sed -n 's/^.* INFO: PASS: //p' "$log" | grep -v '^All tests' | paste -s -d ' ')"
}

case ${1:-} in
install)
    [ $# -eq 3 ] || { echo "usage: piuparts.sh install RELEASE DEB" >&2; exit 2; }
    release=$2 deb=$(realpath "$3")
    run_piuparts "install-$release" --distribution "$release" \
        --existing-chroot "$(bare_root "$release")" "$deb"
    ;;
upgrade)
    [ $# -eq 5 ] || { echo "usage: piuparts.sh upgrade OLD-RELEASE OLD-DEB NEW-RELEASE NEW-DEB" >&2; exit 2; }
    old=$2 new=$4
    old_deb=$(realpath "$3") new_deb=$(realpath "$5")
    make_repository "$work/$old" "$old_deb"
    make_repository "$work/$new" "$new_deb"
    package=$(dpkg-deb --field "$old_deb" Package)
    VORNU_UPGRADE_PACKAGE=$package VORNU_UPGRADE_FROM=$(dpkg-deb --field "$old_deb" Version) \
        VORNU_UPGRADE_TO=$(dpkg-deb --field "$new_deb" Version) \
        run_piuparts "upgrade-$old-$new" --distribution "$old" --distribution "$new" \
        --existing-chroot "$(bare_root "$old")" --scriptsdir "$scripts" \
        --bindmount "$work/$old" --extra-repo "deb [trusted=yes] file://$work/$old ./" \
        --distupgrade-to-testdebs-from "$work/$new" --apt "$package"
    # The check after the dist-upgrade ran, and said what it saw.
    verdict=$(sed -n 's/^.*\(dist-upgrade: .* upgraded from .*\)$/\1/p' "build/piuparts/upgrade-$old-$new.log" | head -n 1)
    [ -n "$verdict" ] || { echo "piuparts: the check after the dist-upgrade did not run"; exit 1; }
    echo "piuparts: $verdict"
    ;;
*)
    echo "usage: piuparts.sh install RELEASE DEB | upgrade OLD-RELEASE OLD-DEB NEW-RELEASE NEW-DEB" >&2
    exit 2
    ;;
esac
