# Installs the Debian packages Vornu needs to build, test, run and package,
# skipping those already present. Sourced by play.sh, test.sh and
# package.sh.
#
# The lists hold for Debian 12 and Debian 13 alike. Where the two releases
# name a package differently, the entry lists the names joined by |, the
# versionless one first: the first that is installed counts, and otherwise
# the first the package lists offer is installed.

# qt6-svg-dev: the toolkit draws an icon's scalable picture at the sizes it
# has no image for.
# libwayland-dev: the toolkit reads what a Wayland compositor offers and
# reports on a connection of its own. wayland-protocols and libwayland-bin:
# the requests it sends itself go through the client code wayland-scanner
# generates at build time from the protocols' XML. qt6-base-private-dev: the headers of
# Qt's platform side, through which it finds Qt's own xdg_toplevel and
# xdg_surface (virtual functions only; the program links no private symbol
# of Qt's). libxcb1-dev: before Qt starts, it tries whether an X server
# answers. ninja-build: the presets' generator (make builds by hand).
vornu_packages_build=(g++ cmake make ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev
    fonts-dejavu-core libwayland-dev wayland-protocols libwayland-bin libxcb1-dev)
# Qt's Wayland platform, for a Wayland session without X.
vornu_packages_play=(qt6-wayland)
# dpkg-buildflags and dpkg-shlibdeps, and file, with which CPack finds the
# program's libraries; mandoc checks the manual pages.
vornu_packages_package=(dpkg-dev file mandoc)
# The window tests' tools: a private X server, its input and window
# properties, screenshots and the clipboard.
vornu_packages_window=(xvfb xdotool x11-utils imagemagick xclip)
# The tests set the offscreen platform's screen and turn Qt's accessibility
# on through Qt's platform interfaces too; the screen-reader test reads the
# real game through AT-SPI on buses of its own, and another plays through Orca itself, with speech-dispatcher
# writing what Orca says to a file, metacity managing the windows and the
# accessibility settings in dconf (espeak-ng is speech-dispatcher's voice
# where the machine's own settings are used); one test runs the game on Qt's
# Wayland platform under a headless weston, sway, mutter and KWin of their
# own, also with stress-ng keeping its processors busy, and kscreen-doctor
# (Debian 12's in libkf5screen-bin) giving KWin's output a fractional scale.
vornu_packages_test=(libgtest-dev libgmock-dev libbenchmark-dev "${vornu_packages_window[@]}"
    dbus-daemon at-spi2-core python3-pyatspi weston qt6-wayland librsvg2-bin desktop-file-utils
    appstream lintian stress-ng orca speech-dispatcher espeak-ng metacity libglib2.0-bin
    dconf-gsettings-backend sway grim mutter kwin-wayland kwin-style-breeze
    "libkscreen-bin|libkf5screen-bin")
# The test command's fresh Debian 13 root (tools/fresh_root.sh), and
# piuparts, which installs, upgrades and purges the package in such roots.
vornu_packages_root=(debootstrap piuparts)
# clang with libFuzzer and its sanitizer runtimes, for the fuzz targets; the
# test command builds every configuration with it too. The runtimes'
# versionless package came to Debian 12 only in a point release.
vornu_packages_fuzz=(clang "libclang-rt-dev|libclang-rt-14-dev")

# Whether the package $1 is installed.
vornu_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Prints the first of the names in $1 (joined by |) that the package lists
# offer to install.
vornu_available() {
    local names name candidate
    IFS='|' read -ra names <<<"$1"
    for name in "${names[@]}"; do
        candidate=$(apt-cache policy "$name" 2>/dev/null | sed -n 's/^  Candidate: //p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] && { echo "$name"; return 0; }
    done
    echo "none of these packages is offered: $1" >&2
    return 1
}

vornu_install() {
    local missing=()
    local entry names name found
    for entry in "$@"; do
        found=
        IFS='|' read -ra names <<<"$entry"
        for name in "${names[@]}"; do
            vornu_installed "$name" && found=$name && break
        done
        [ -n "$found" ] || missing+=("$entry")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Vornu needs these packages and sudo to install them: ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    # Another apt-get may hold the package database (an unattended upgrade,
    # or a second build on the same machine): wait for it rather than fail.
    local wait_for_lock=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" apt-get "${wait_for_lock[@]}" update -q || return 1
    local packages=()
    for entry in "${missing[@]}"; do
        name=$(vornu_available "$entry") || return 1
        packages+=("$name")
    done
    echo "Installing: ${packages[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -q \
        --no-install-recommends "${packages[@]}"
}

vornu_jobs() {
    nproc 2>/dev/null || echo 2
}

# Runs the workflow preset $1 (CMakePresets.json), whose build folder is $2.
# A folder another generator configured (make, before the presets chose
# Ninja) is configured afresh, which CMake does not do by itself.
vornu_workflow() {
    local fresh=()
    if [ -f "$2/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$2/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake --workflow --preset "$1" "${fresh[@]}"
}

# How many jobs cmake --build and ctest run at once, the workflows' builds
# and tests among them, unless the caller says.
vornu_parallel() {
    export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(vornu_jobs)}
    export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(vornu_jobs)}
}
