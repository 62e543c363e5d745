#!/usr/bin/env bash
# Builds Vornu and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(vornu_jobs)" --target Vornu
exec build/app/Vornu
