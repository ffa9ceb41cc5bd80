# Shared by ./run and ./test: install missing Debian packages, then configure
# and build the project in build/. Sourced, not executed.

trevalo_install_packages() {
    local list missing=()
    list=$(grep -v -E '^\s*(#|$)' "$TREVALO_ROOT/tools/packages.txt")
    for p in $list; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
        "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
