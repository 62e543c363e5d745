#!/usr/bin/env bash
# The freedesktop.org and AppStream validators pass on the installed desktop
# entry and metainfo:
#
#   validators.sh DESKTOP-ENTRY METAINFO
#
# Exits with 77 (skipped) on a machine without desktop-file-validate or
# appstreamcli.
set -uo pipefail

readonly entry=$1 metainfo=$2

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: needs $tool (desktop-file-utils, appstream)"
        exit 77
    fi
done
failed=0
desktop-file-validate "$entry" || failed=1
# No network: the screenshot's address is not fetched. Pedantic: the
# remarks below infos are shown too (they never fail).
appstreamcli validate --no-net --pedantic --explain "$metainfo" || failed=1
exit "$failed"
