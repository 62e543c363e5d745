#!/usr/bin/env bash
# Builds Vornu and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}" "${vornu_packages_play[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNU_TESTS=OFF
cmake --build build -j "$(vornu_jobs)" --target Vornu
exec build/app/Vornu
