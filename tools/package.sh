#!/usr/bin/env bash
# Builds the Debian package of Vornu as a distribution builds its packages:
# from a new build folder, build/package/, with Debian's hardened compiler
# flags and build type None, installed under /usr with the command in
# /usr/games, packed by CPack into build/package/out/ (the workflow package
# of CMakePresets.json).
# Prints the package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}" "${vornu_packages_package[@]}"
vornu_parallel

readonly build=build/package
rm -rf "$build"
cmake --workflow --preset package
shopt -s nullglob
packages=("$PWD/$build"/out/*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one package, CPack made: ${packages[*]}" >&2; exit 1; }
echo "${packages[0]}"
