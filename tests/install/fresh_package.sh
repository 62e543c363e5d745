#!/usr/bin/env bash
# On a machine without Vornu's build packages (a fresh root), installs the
# Debian package DEB with apt-get, which brings what it depends on; checks
# that the installed programs find every library they link, before anything
# else is installed; that the game, started where it cannot open a window,
# says why and ends with status 1 (no_display.sh), also in a Wayland session
# without Qt's Wayland platform, which a package installed without what it
# recommends lacks; then installs the window tools and starts the game as
# the desktop does (installed_game.sh).
#
#   fresh_package.sh DEB
set -euo pipefail
deb=$(realpath "$1")
readonly deb
cd "$(dirname "$0")/../.."
source tools/deps.sh

package=$(dpkg-deb --field "$deb" Package)
readonly package
env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "$deb"
for program in $(dpkg-query -L "$package" | grep '^/usr/games/'); do
    if ldd "$program" | grep 'not found'; then
        echo "FAIL: $program lacks these libraries with only what $package depends on" >&2
        exit 1
    fi
done

bash tests/install/no_display.sh /usr/games/vornu session
if vornu_installed qt6-wayland; then
    echo "FAIL: qt6-wayland came with $package, which only recommends it" >&2
    exit 1
fi
vornu_install weston
# Here the plugin case must run, not be skipped.
bash tests/install/no_display.sh /usr/games/vornu plugin || {
    echo "FAIL: the game without Qt's Wayland platform, status $?" >&2
    exit 1
}

vornu_install "${vornu_packages_window[@]}"
entry=$(dpkg-query -L "$package" | grep '^/usr/share/applications/.*\.desktop$')
bash tests/install/installed_game.sh "" usr/games "$entry"
echo "fresh package: $(basename "$deb") installed with what it depends on: $(dpkg-deb --field "$deb" Depends)"
