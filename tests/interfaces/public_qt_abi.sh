#!/usr/bin/env bash
# Fails if a program links a symbol of Qt's private ABI. Debian's Qt
# libraries give their private symbols a version of their own
# (Qt_6_PRIVATE_API), which makes dpkg-shlibdeps hold the package to the
# one Qt build it was made with; the public ones carry Qt_6.
#
#   public_qt_abi.sh PROGRAM QT_PROGRAM...
#
# PROGRAM may link Qt or not (the brain does not); each QT_PROGRAM must link
# Qt's public symbols, so that a Qt without symbol versions cannot let the
# check pass unseen.
set -uo pipefail

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

check() {
    local program=$1 needs_qt=$2 undefined private
    undefined=$(nm -D --undefined-only "$program") || {
        fail "nm cannot read the dynamic symbols of $program"
        return
    }
    private=$(grep -E '@Qt_[0-9]+_PRIVATE_API' <<<"$undefined")
    if [ -n "$private" ]; then
        fail "$(basename "$program") links Qt's private ABI:"
        c++filt <<<"$private" >&2
    fi
    if [ "$needs_qt" = yes ] && ! grep -qE '@Qt_[0-9]+$' <<<"$undefined"; then
        fail "$(basename "$program") links no versioned Qt symbol, so the check says nothing"
    fi
    [ -n "$private" ] || echo "$(basename "$program"): $(grep -cE '@Qt_[0-9]+$' <<<"$undefined") public Qt symbols, no private one"
}

check "$1" no
shift
for program in "$@"; do
    check "$program" yes
done
[ "$failures" -eq 0 ]
