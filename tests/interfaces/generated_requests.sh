#!/usr/bin/env bash
# Fails if a product source sends a Wayland request by hand: every request
# goes through the client code wayland-scanner generates from the protocol's
# XML (the typed functions of its headers, built into the build tree), never
# through libwayland's marshalling functions, which check neither the
# request's arguments nor its version against the protocol.
#
#   generated_requests.sh SOURCE_DIR FOLDER...
#
# FOLDER: the product's folders under SOURCE_DIR, each of which must hold
# C++ sources, so that a folder renamed cannot let the check pass unseen.
set -uo pipefail

readonly source_dir=$1
shift
failures=0
readonly kinds=(--include='*.cpp' --include='*.h' --include='*.c')
for folder in "$@"; do
    if ! grep -rlq "${kinds[@]}" '' "$source_dir/$folder"; then
        echo "FAIL: $source_dir/$folder holds no sources" >&2
        failures=$((failures + 1))
    elif hits=$(grep -rn "${kinds[@]}" 'wl_proxy_marshal' "$source_dir/$folder"); then
        echo "FAIL: $folder marshals Wayland requests by hand:" >&2
        echo "$hits" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "no product source marshals a Wayland request by hand ($*)"
