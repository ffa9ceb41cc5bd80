#!/usr/bin/env bash
# Cross-compiles the Qt-free libraries, trevalo-suche, pigen and their tests
# for Debian arm64 (aarch64) and runs the tests under qemu's user-mode
# emulator, so that a change that breaks the arm64 build or its plain loops
# shows on an x86-64 machine. pi.txt is copied from the native build
# (NATIVE_BUILD_DIR, made there first where it is missing): computing it in
# the emulator takes minutes.
#
# Usage: tools/arm64-test.sh [ARM64_BUILD_DIR] [NATIVE_BUILD_DIR]
# Needs the packages of tools/packages-arm64.txt (the arm64 ones by multiarch,
# `dpkg --add-architecture arm64`); tools/setup.sh installs them
# (trevalo_install_arm64_packages). Exits 0 without building when they are
# missing.
set -euo pipefail
TREVALO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TREVALO_ROOT/tools/setup.sh"
build=${1:-$TREVALO_ROOT/build-arm64}
native=${2:-$TREVALO_ROOT/build}

if [ "$(dpkg --print-architecture)" != amd64 ]; then
    echo "arm64-Test übersprungen: er ist für x86-64-Rechner (hier baut ./test selbst für $(dpkg --print-architecture))."
    exit 0
fi
if ! trevalo_arm64_packages_installed; then
    echo "arm64-Test übersprungen: die Pakete aus tools/packages-arm64.txt fehlen."
    exit 0
fi

start=$(date +%s)
if [ ! -f "$native/bin/pi.txt" ]; then
    [ -f "$native/CMakeCache.txt" ] || cmake -S "$TREVALO_ROOT" -B "$native" >/dev/null
    cmake --build "$native" --target pi_txt
fi
cmake -S "$TREVALO_ROOT" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$TREVALO_ROOT/tools/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTREVALO_WARNINGS_AS_ERRORS=ON -DTREVALO_BUILD_GUI=OFF \
    -DTREVALO_BUILD_BENCH=OFF -DTREVALO_SANITIZE=OFF -DTREVALO_FUZZ=OFF \
    -DTREVALO_PI_TXT_FROM="$native/bin/pi.txt" >/dev/null
cmake --build "$build" -j "$(nproc)"
built=$(date +%s)
file "$build/bin/trevalo-suche" | grep -q 'ARM aarch64' ||
    { echo "FEHLER: $build/bin/trevalo-suche ist kein arm64-Programm" >&2; exit 1; }
# Left out in the emulator: the formatting check (the same on every
# machine) and the comparison with MPFR at a million places (minutes there;
# the smaller sizes run).
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -E '^(format_check|PiGenerator\.EqualsMpfrAtAMillionPlaces)$'
done_=$(date +%s)
echo "arm64: gebaut in $((built - start)) s, Tests unter qemu in $((done_ - built)) s."
