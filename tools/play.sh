#!/usr/bin/env bash
# Builds Vornu into build/play/ (the workflow play) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}" "${vornu_packages_play[@]}"
vornu_parallel

vornu_workflow play build/play
exec build/play/app/Vornu
