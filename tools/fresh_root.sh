#!/usr/bin/env bash
# Runs a command on a fresh minimal Debian of the given release, in a root
# of its own, as root and with a clean environment (HOME and PATH only, no
# LANG, as on a new machine):
#
#   bash tools/fresh_root.sh [--out DIR] RELEASE COMMAND...
#   bash tools/fresh_root.sh bookworm bash tools/test.sh
#   bash tools/fresh_root.sh --bare RELEASE
#
# The root is `debootstrap --variant=minbase RELEASE` from this machine's
# own Debian mirror (/etc/apt/sources.list.d/debian.sources). It is made
# once and kept bare in /var/cache/vornu/RELEASE-minbase/; each run copies
# it to /var/tmp/vornu-roots/, gives the copy this machine's package
# sources with RELEASE for its release, and brings it up to date (apt-get
# update and upgrade). The packages the roots download are kept in
# /var/cache/vornu/RELEASE-archives/: each root starts with links to them
# and gives back those it added when it ends, so that roots running at the
# same time never share apt's folder and its lock. The clone's files, without its build
# folders, are copied to /root/vornu, where COMMAND runs; --out DIR makes
# the folder DIR the root's /root/out.
#
# /dev, /dev/pts, /proc and a /dev/shm of the root's own are mounted
# inside. Whatever happens, the processes still running in the root are
# ended, and it is unmounted and removed; so is a root that an earlier run
# left behind when it was killed.
# The command is ended after VORNU_ROOT_MINUTES minutes (90 unless set).
# With --bare, only the bare root is made where it is not there yet, and
# its folder printed as the last line, for tools that copy it themselves
# (tests/install/piuparts.sh).
# Exits with the command's status, or with 77 where no root can be made
# here: not root, or no debootstrap.
set -euo pipefail
cd "$(dirname "$0")/.."

out= bare_only=
if [ "${1:-}" = --out ]; then
    out=$(realpath "$2")
    shift 2
elif [ "${1:-}" = --bare ] && [ $# -eq 2 ]; then
    bare_only=1
    shift
fi
[ $# -ge 2 ] || [ -n "$bare_only" ] ||
    { echo "usage: bash tools/fresh_root.sh [--out DIR] RELEASE COMMAND... | --bare RELEASE" >&2; exit 2; }
readonly release=$1 out bare_only
shift
readonly cache=/var/cache/vornu roots=/var/tmp/vornu-roots
readonly minutes=${VORNU_ROOT_MINUTES:-90}
readonly clean_env=(/usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

skip() {
    echo "fresh root: skipped, $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "making a Debian root needs root"
command -v debootstrap >/dev/null || skip "no debootstrap (Debian's package debootstrap)"
command -v chroot >/dev/null || skip "no chroot"

# This machine's Debian release, and the package sources of its main
# archive, with suites such as RELEASE, RELEASE-updates and
# RELEASE-security.
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
readonly host_release sources=/etc/apt/sources.list.d/debian.sources
[ -n "$host_release" ] && [ -f "$sources" ] ||
    skip "this machine names no Debian release and mirror (VERSION_CODENAME, $sources)"
mirror=$(awk -v suite="$host_release" 'BEGIN { RS = "" }
    { uris = ""; found = 0
      for (i = 1; i <= NF; i++) {
          if ($i == "URIs:") uris = $(i + 1)
          if ($i == "Suites:") for (j = i + 1; j <= NF && $j !~ /:$/; j++) if ($j == suite) found = 1
      }
      if (found && uris != "") { print uris; exit } }' "$sources")
readonly mirror
[ -n "$mirror" ] || skip "$sources names no mirror for $host_release"

# Ends every process whose root is $1, and unmounts everything mounted
# inside it, the deepest first; fails if something is still mounted.
release_root() {
    local dir=$1 pass proc mount
    for pass in 1 2 3; do
        for proc in /proc/[0-9]*; do
            [ "$(readlink "$proc/root" 2>/dev/null)" = "$dir" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
        done
        sleep 0.2
    done
    for mount in $(awk -v dir="$dir/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts | sort -r); do
        umount "$mount" 2>/dev/null || umount --lazy "$mount"
    done
    ! awk -v dir="$dir/" 'index($2, dir) == 1 { found = 1 } END { exit !found }' /proc/self/mounts
}

# Removes the root $1 once nothing runs or is mounted in it.
remove_root() {
    if release_root "$1"; then
        rm -rf --one-file-system "$1"
    else
        echo "fresh root: $1 is still mounted; left in place" >&2
        return 1
    fi
}

# Each run's root is called by the run's process id; a root whose run has
# ended is left over from a run that was killed.
mkdir -p "$roots"
for stale in "$roots"/*; do
    [ -d "$stale" ] || continue
    pid=${stale##*/}
    [[ $pid =~ ^[0-9]+$ ]] && kill -0 "$pid" 2>/dev/null && continue
    echo "fresh root: removing $stale, left by an earlier run"
    remove_root "$stale" || true
done

readonly bare=$cache/$release-minbase archives=$cache/$release-archives
mkdir -p "$cache" "$archives"

# Gives the packages the root downloaded to the cache, each under a name of
# its own until it is whole.
keep_packages() {
    local deb
    for deb in "$root"/var/cache/apt/archives/*.deb; do
        [ -f "$deb" ] && [ ! -e "$archives/${deb##*/}" ] || continue
        cp "$deb" "$archives/.${deb##*/}.$$" && mv "$archives/.${deb##*/}.$$" "$archives/${deb##*/}"
    done
    return 0
}

readonly root=$roots/$$
cleanup() {
    local status=$?
    keep_packages
    remove_root "$root" || status=1
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The bare root, made once: from a folder of its own, renamed when it is
# whole, under a lock so that two runs do not both make it.
(
    flock 9
    if [ ! -d "$bare" ]; then
        echo "fresh root: making a minimal $release from $mirror into $bare"
        rm -rf "$bare.new"
        timeout 1800 debootstrap --variant=minbase "$release" "$bare.new" "$mirror" >"$cache/$release-debootstrap.log" 2>&1 || {
            tail -n 20 "$cache/$release-debootstrap.log"
            echo "fresh root: debootstrap failed; its log is $cache/$release-debootstrap.log" >&2
            exit 1
        }
        mv "$bare.new" "$bare"
    fi
) 9>"$cache/$release.lock"
if [ -n "$bare_only" ]; then
    echo "$bare"
    exit 0
fi

echo "fresh root: a copy of $bare in $root"
cp -a "$bare" "$root"
cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
rm -f "$root/etc/apt/sources.list"
sed "/^Suites:/s/\\b$host_release\\b/$release/g" "$sources" >"$root/etc/apt/sources.list.d/debian.sources"
mount --bind /dev "$root/dev"
# Nothing mounted inside the root reaches the machine's own folders.
mount --make-slave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# Shared memory as a booted system has it, open to every user: the bind
# brings /dev alone, whose own shm folder only root may write to (sway, run
# as nobody, then has no buffer to draw into).
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
mount -t proc proc "$root/proc"
for deb in "$archives"/*.deb; do
    [ -f "$deb" ] || continue
    ln "$deb" "$root/var/cache/apt/archives/" 2>/dev/null || cp "$deb" "$root/var/cache/apt/archives/"
done

# Runs the command $@ in the root, in a clean environment, for at most
# $1 seconds.
in_root() {
    local seconds=$1
    shift
    timeout --kill-after=30 "$seconds" chroot "$root" "${clean_env[@]}" "$@"
}

echo "fresh root: bringing $release up to date"
in_root 900 apt-get -q update
in_root 900 env DEBIAN_FRONTEND=noninteractive apt-get -q -y upgrade

mkdir -p "$root/root/vornu"
tar -C . --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$root/root/vornu" -xf -
if [ -n "$out" ]; then
    mkdir -p "$out" "$root/root/out"
    mount --bind "$out" "$root/root/out"
fi

echo "fresh root: $release, running $* (for at most $minutes minutes)"
status=0
in_root "$((minutes * 60))" bash -c 'cd /root/vornu && exec "$@"' bash "$@" || status=$?
[ "$status" -ne 124 ] || echo "fresh root: $* did not end within $minutes minutes" >&2
exit "$status"
