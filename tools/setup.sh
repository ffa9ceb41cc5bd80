# Shared by ./run and ./test: install missing Debian packages, then configure
# and build the project in build/. Sourced, not executed.

# Installed, or provided by an installed package (some builds of nodejs
# bring npm along and conflict with Debian's npm package).
trevalo_package_present() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' && return 0
    # Read whole first: an early-exiting grep would fail the pipe under pipefail.
    local provided
    provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null | grep -E '^ii ' | cut -d'|' -f2)
    grep -qE "(^|, )$1( |,|$)" <<<"$provided"
}

# The packages of a list file that are not installed, one a line.
trevalo_missing_packages() {
    local p
    for p in $(grep -v -E '^\s*(#|$)' "$1"); do
        trevalo_package_present "$p" || echo "$p"
    done
}

trevalo_apt_install() {
    [ $# -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: $*"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

trevalo_install_packages() {
    local missing
    mapfile -t missing < <(trevalo_missing_packages "$TREVALO_ROOT/tools/packages.txt")
    trevalo_apt_install "${missing[@]}"
}

# The cross build for arm64 (tools/arm64-test.sh). Its libraries come by
# multiarch, so the arm64 architecture is added to dpkg first; ./test does
# this on CI only and otherwise runs the cross test when it finds them.
trevalo_arm64_packages_installed() {
    [ -z "$(trevalo_missing_packages "$TREVALO_ROOT/tools/packages-arm64.txt")" ]
}

trevalo_install_arm64_packages() {
    local missing sudo=()
    [ "$(dpkg --print-architecture)" = amd64 ] || return 0
    mapfile -t missing < <(trevalo_missing_packages "$TREVALO_ROOT/tools/packages-arm64.txt")
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
    trevalo_apt_install "${missing[@]}"
}

# The tests that format numbers run under de_DE.UTF-8 too (tests/CMakeLists.txt):
# generate that locale when the system lacks it.
trevalo_german_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
    echo "Erzeuge die Locale de_DE.UTF-8"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
}

trevalo_build() {
    local dir=$1
    shift
    # Every option is given explicitly, so a build directory configured
    # differently before is brought back to what this command promises.
    cmake -S "$TREVALO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTREVALO_WARNINGS_AS_ERRORS=ON \
        -DTREVALO_BUILD_GUI=ON -DTREVALO_BUILD_BENCH=ON -DTREVALO_SANITIZE=OFF -DTREVALO_FUZZ=OFF \
        -DBUILD_TESTING=ON \
        "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
