#!/usr/bin/env bash
# On a machine without Vornu's build packages (a fresh root), installs the
# Debian package DEB with apt-get, which brings what it depends on; checks
# that the installed programs find every library they link, before anything
# else is installed; then installs the window tools and starts the game as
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

vornu_install "${vornu_packages_window[@]}"
entry=$(dpkg-query -L "$package" | grep '^/usr/share/applications/.*\.desktop$')
bash tests/install/installed_game.sh "" usr/games "$entry"
echo "fresh package: $(basename "$deb") installed with what it depends on: $(dpkg-deb --field "$deb" Depends)"
