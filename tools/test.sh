#!/usr/bin/env bash
# The project's test command. Its steps run the workflows of
# CMakePresets.json (`cmake --list-presets=workflow`), each of which
# configures, builds and tests one configuration, with warnings as errors and
# the sanitizers' options as the presets set them: the steps suite to fuzz
# one workflow each, configurations every gcc-* and clang-* workflow, and
# package the workflow package through tools/package.sh; debian13 runs
# suite-full and package again on a fresh Debian 13.
#
#   bash tools/test.sh            the everyday steps: suite and sanitize
#   bash tools/test.sh --all      the release gate: suite-full, sanitize-full,
#                                 fuzz, configurations, package, debian13
#   bash tools/test.sh STEP...    the steps named
#
#   suite           RelWithDebInfo with every test, the window, screen-reader
#                   and compositor tests among them, each busy Wayland test
#                   making one run under load (build/test/)
#   suite-full      the same with the busy tests' three runs each, and the
#                   benchmarks built (build/test/)
#   sanitize        Debug with AddressSanitizer and UndefinedBehaviorSanitizer,
#                   every test but the busy Wayland tests (build/sanitize/)
#   sanitize-full   the same with the busy tests (build/sanitize/)
#   fuzz            the fuzz targets, built with clang, each replaying its
#                   corpus and fuzzing for a minute (build/fuzz/)
#   configurations  the workflows gcc-* and clang-*: g++ and clang++, each in
#                   the build types Release, MinSizeRel, RelWithDebInfo, Debug
#                   and None with Debian's hardened flags, each from a new
#                   folder (build/configurations/): every test but the window
#                   tests, which suite and sanitize run; no benchmarks
#   package         the Debian package from tools/package.sh (the workflow
#                   package), its contents, its dependencies, its manual
#                   pages, lintian, and piuparts installing and purging it
#   debian13        the steps suite-full and package on a fresh Debian 13 made
#                   with debootstrap (tools/fresh_root.sh), and the package
#                   installed and started on a second one; piuparts
#                   installing and purging it on Debian 13, and upgrading
#                   Debian 12 with the step package's package to Debian 13
#                   with this one (tests/install/piuparts.sh); skipped, saying
#                   why, where this is not root or has no debootstrap
#                   (build/debian13/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
vornu_install "${vornu_packages_build[@]}" "${vornu_packages_test[@]}" "${vornu_packages_fuzz[@]}" \
    "${vornu_packages_package[@]}"
[ "$(id -u)" -ne 0 ] || vornu_install "${vornu_packages_root[@]}"
vornu_parallel

readonly everyday_steps=(suite sanitize)
readonly gate_steps=(suite-full sanitize-full fuzz configurations package debian13)
readonly known_steps=(suite suite-full sanitize sanitize-full fuzz configurations package debian13)
# The packagers' configurations, as the presets name them.
mapfile -t configurations < <(cmake --list-presets=workflow |
    sed -n 's/^ *"\(\(gcc\|clang\)-[a-z]*\)".*/\1/p')
readonly configurations

# Qt wants a private runtime folder; CI has none of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi

# The figures the robustness tests measured (fuzz runs and coverage, the
# soak's memory, the monkey's seed), each left in a .summary file beside its
# test: forgotten before a workflow, shown after it.
forget_figures() {
    [ -d "$1" ] && find "$1" -name '*.summary' -delete
    return 0
}
show_figures() {
    find "$1" -name '*.summary' -exec cat {} +
}

# Runs the workflow $1, built in folder $2, with the figures of its run.
run_figures_workflow() {
    forget_figures "$2"
    vornu_workflow "$1" "$2"
    show_figures "$2"
}

step_suite() {
    run_figures_workflow suite build/test
}

step_suite-full() {
    run_figures_workflow suite-full build/test
}

step_sanitize() {
    run_figures_workflow sanitize build/sanitize
}

step_sanitize-full() {
    run_figures_workflow sanitize-full build/sanitize
}

step_fuzz() {
    run_figures_workflow fuzz build/fuzz
}

# One configuration from a new folder, without the caller's compiler flags;
# what it printed goes to its log, which is shown when it fails.
run_configuration() {
    local preset=$1
    local dir=build/configurations/$preset
    rm -rf "$dir"
    mkdir -p "$dir"
    local started=$SECONDS
    if ! env -u CXXFLAGS -u CFLAGS -u LDFLAGS cmake --workflow --preset "$preset" >"$dir.log" 2>&1; then
        show_failed_tests "$dir.log"
        tail -n 60 "$dir.log"
        echo "configurations: $preset failed; the whole log is $dir.log"
        return 1
    fi
    echo "configurations: $preset passed in $((SECONDS - started)) s:" \
        "$(grep -E '^[0-9]+% tests passed' "$dir.log")"
}

# What each test that failed printed, from a configuration's log: ctest
# writes it after the test's result line, up to the next test's line.
show_failed_tests() {
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { shown = $0 ~ /\*\*\*/ }
         /^ +Start +[0-9]+: / { next }
         shown' "$1"
}

# Every configuration runs, also after one has failed.
step_configurations() {
    local preset status=0
    for preset in "${configurations[@]}"; do
        run_configuration "$preset" || status=1
    done
    return "$status"
}

# tools/package.sh prints the package's path last. piuparts installs and
# purges it on this machine's release (tests/install/piuparts.sh says when
# it is skipped), unless VORNU_NO_PIUPARTS is set, as in the step debian13's
# root, whose package piuparts tries from outside.
step_package() {
    mkdir -p build
    bash tools/package.sh | tee build/package.log
    local deb
    deb=$(tail -n 1 build/package.log)
    bash tests/install/check_package.sh "$deb"
    [ -n "${VORNU_NO_PIUPARTS:-}" ] || skip_77 bash tests/install/piuparts.sh install \
        "$(. /etc/os-release && echo "$VERSION_CODENAME")" "$deb"
}

# Runs "$@", taking its status 77 (skipped, it says why) for success.
skip_77() {
    local status=0
    "$@" || status=$?
    [ "$status" -eq 77 ] && return 0
    return "$status"
}

# On a fresh Debian 13, the steps suite-full and package, as root and with a clean
# environment; then on a second fresh one, where nothing of the build is,
# the package they made is installed with what it depends on, and started.
# piuparts installs and purges that package on Debian 13, and upgrades a
# Debian 12 with the Debian 12 package installed (build/package/'s, from
# the step package, made now where it is not there) to Debian 13 with this
# one. A failed suite still lets the package be built and tried.
step_debian13() {
    local out=build/debian13 status=0
    rm -rf "$out"
    mkdir -p "$out"
    bash tools/fresh_root.sh --out "$out" trixie bash -c 'status=0
        bash tools/test.sh suite-full || status=1
        { VORNU_NO_PIUPARTS=1 bash tools/test.sh package && cp build/package/out/*.deb /root/out/; } || status=1
        exit "$status"' || status=$?
    if [ "$status" -eq 77 ]; then
        echo "debian13: skipped"
        return 0
    fi
    if compgen -G "$out/*.deb" >/dev/null; then
        local deb13
        deb13=$(echo "$out"/*.deb)
        # The three at once, each in roots of its own, each told in turn.
        run_logged build/debian13-fresh-package.log bash tools/fresh_root.sh --out "$out" trixie \
            bash -c 'bash tests/install/fresh_package.sh /root/out/*.deb' &
        local fresh=$!
        run_logged build/debian13-piuparts-install.log skip_77 bash tests/install/piuparts.sh install \
            trixie "$deb13" &
        local install=$!
        run_logged build/debian13-piuparts-upgrade.log piuparts_upgrade "$deb13" &
        local upgrade=$!
        wait "$fresh" || status=1
        wait "$install" || status=1
        wait "$upgrade" || status=1
        cat build/debian13-fresh-package.log build/debian13-piuparts-install.log \
            build/debian13-piuparts-upgrade.log
    fi
    [ "$status" -eq 0 ] || { echo "debian13: failed"; return 1; }
    echo "debian13: passed"
}

# Runs "$@" with what it prints going to the log $1.
run_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1
}

# piuparts's upgrade from Debian 12 to Debian 13, the package built here
# the old one: skipped where this machine is not Debian 12.
piuparts_upgrade() {
    if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != bookworm ]; then
        echo "piuparts: the upgrade from Debian 12 skipped, this machine builds no Debian 12 package"
        return 0
    fi
    compgen -G "build/package/out/*.deb" >/dev/null || bash tools/package.sh >build/package.log
    skip_77 bash tests/install/piuparts.sh upgrade bookworm build/package/out/*.deb trixie "$1"
}

steps=("$@")
if [ ${#steps[@]} -eq 0 ]; then
    steps=("${everyday_steps[@]}")
elif [ ${#steps[@]} -eq 1 ] && [ "${steps[0]}" = --all ]; then
    steps=("${gate_steps[@]}")
fi
for step in "${steps[@]}"; do
    [[ " ${known_steps[*]} " == *" $step "* ]] || { echo "no step called $step: --all or ${known_steps[*]}" >&2; exit 2; }
done
# Every step runs, each in a shell of its own that stops at its first
# failure, so that one failed step still lets the others tell their part;
# the command fails at the end, naming the steps that failed.
started=$SECONDS
failed=()
for step in "${steps[@]}"; do
    echo "=== $step"
    step_started=$SECONDS
    set +e
    (
        set -e
        "step_$step"
    )
    status=$?
    set -e
    [ "$status" -eq 0 ] || failed+=("$step")
    echo "=== $step: $([ "$status" -eq 0 ] && echo passed || echo failed) in $((SECONDS - step_started)) s"
done
[ ${#steps[@]} -eq 1 ] || echo "=== ${steps[*]}: $((SECONDS - started)) s"
[ ${#failed[@]} -eq 0 ] || { echo "=== failed: ${failed[*]}"; exit 1; }
