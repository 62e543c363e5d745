#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (the workflow fuzzing,
# in a folder of its own) and fuzzes one of them, for the given number of seconds
# or, without one, until interrupted (Ctrl+C):
#
#   bash tools/fuzz.sh board [SECONDS] [LIBFUZZER_OPTIONS...]
#   bash tools/fuzz.sh exchange 3600 -jobs=8 -workers=8
#
# It starts from the target's corpus in fuzz/corpus/NAME/ and keeps what it finds in
# build-fuzz/corpus/NAME/. An input that fails is written to build-fuzz/artifacts/; once the
# fault is fixed, copy it into fuzz/corpus/NAME/, where every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}" "${vornu_packages_test[@]}" "${vornu_packages_fuzz[@]}"
vornu_parallel

[ $# -ge 1 ] || { echo "usage: bash tools/fuzz.sh NAME [SECONDS] [LIBFUZZER_OPTIONS...]" >&2; exit 2; }
name=$1
shift
limit=()
if [ $# -ge 1 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    limit=(-max_total_time="$1")
    shift
fi
[ -d "fuzz/corpus/$name" ] || { echo "no fuzz target '$name' (no fuzz/corpus/$name/)" >&2; exit 2; }

vornu_workflow fuzzing build-fuzz
mkdir -p "build-fuzz/corpus/$name" build-fuzz/artifacts
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
"build-fuzz/fuzz/fuzz_$name" "${limit[@]}" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$name-" "$@" "build-fuzz/corpus/$name" "fuzz/corpus/$name"
