#!/usr/bin/env bash
# Builds the browser edition into build/web/ (static files for any web
# server) and build/trevalo-web.zip (or beside the build given in
# TREVALO_NATIVE_BUILD). Needs the desktop build's pi.txt
# (build/bin/pi.txt, made here if missing), Debian's emscripten, and the npm
# packages of web/package-lock.json (installed here if missing).
set -euo pipefail
# --stellen N: see "More digits of pi" below.
stellen=0
while [ $# -gt 0 ]; do
    case "$1" in
        --stellen) stellen=${2:?"--stellen braucht eine Anzahl"}; shift 2 ;;
        --stellen=*) stellen=${1#--stellen=}; shift ;;
        *) echo "web/build.sh: unbekannte Option „$1“" >&2; exit 2 ;;
    esac
done
ROOT=$(cd "$(dirname "$0")/.." && pwd)
NATIVE=${TREVALO_NATIVE_BUILD:-$ROOT/build}
OUT=$NATIVE/web
WASM=$NATIVE/web-wasm
# Debian's emscripten finds its JavaScript tools (acorn) there also when
# Node itself comes from elsewhere.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

if [ ! -f "$NATIVE/bin/pi.txt" ]; then
    cmake -S "$ROOT" -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$NATIVE" --target pi_txt -j "$(nproc)"
fi

# The project itself, compiled by emscripten: its Qt-free libraries and the
# module (web/cpp). A build directory configured from elsewhere starts anew.
if ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$ROOT" "$WASM/CMakeCache.txt" 2>/dev/null; then
    rm -rf "$WASM"
    emcmake cmake -S "$ROOT" -B "$WASM" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTREVALO_BUILD_GUI=OFF >/dev/null
fi
cmake --build "$WASM" -j "$(nproc)" --target trevalo

cd "$ROOT/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --ignore-scripts
fi
npx tsc --noEmit -p .

rm -rf "$OUT"
mkdir -p "$OUT"
cp "$WASM/trevalo.mjs" "$WASM/trevalo.wasm" "$NATIVE/bin/pi.txt" "$OUT/"
cp src/index.html src/manifest.webmanifest "$OUT/"
cp "$ROOT/data/icons/trevalo.svg" "$OUT/trevalo.svg"
cat node_modules/uplot/dist/uPlot.min.css src/seite.css >"$OUT/seite.css"
for teil in seite rechner; do
    npx esbuild "src/$teil.ts" --bundle --format=esm --minify --target=es2022 \
        --define:EINZELN=false --external:./trevalo.mjs --outfile="$OUT/$teil.js" --log-level=warning
done

# ---- The watch and the single file (web/einzeldatei.mjs) ----
# The watch, a classic script that runs also where the page's module cannot,
# goes inline into index.html (an old target: it must run in old browsers).
npx esbuild src/wache.ts --bundle --format=iife --minify --target=es2017 \
    --define:EINZELN=false --outfile="$WASM/wache.js" --log-level=warning
node einzeldatei.mjs wache "$OUT/index.html" "$WASM/wache.js"
# trevalo.html, the whole lesson in one file for a USB stick: written beside
# the served files, but left out of the service worker's list.
node einzeldatei.mjs ganz "$WASM" "$NATIVE" "$OUT/seite.css" "$NATIVE/trevalo.html"
# ---- end of the watch and the single file ----

# The service worker caches every file; its cache name changes with them.
dateien=$(cd "$OUT" && ls | sort)
version=$(cd "$OUT" && cat $dateien | sha256sum | cut -c1-16)
liste=$(printf '"./",'; for d in $dateien; do printf '"%s",' "$d"; done)
npx esbuild src/sw.ts --format=iife --minify --target=es2022 --outfile="$OUT/sw.js" \
    --define:DATEIEN="[${liste%,}]" --define:VERSION="\"$version\"" --log-level=warning

mv "$NATIVE/trevalo.html" "$OUT/trevalo.html"  # (the single file, see above)

# ---- More digits of pi (web/stellen.mjs, web/src/mehrstellen.ts). With
# --stellen N: pi's first N decimal places from pigen, two digits per byte,
# beside the page with their description (mehrstellen.json), for its
# "Mehr Stellen laden". ./run --web asks for 10^8 (50 MB); without the
# option the page has none and does not offer them. pigen's text is kept in
# $NATIVE/web-stellen/, so only the first build computes them (10^8: about a
# minute on two cores, 700 MB of memory). Written after the service worker's
# list of files: the page fetches them only on request and keeps them itself.
if [ "$stellen" != 0 ]; then
    if [ ! -x "$NATIVE/bin/pigen" ]; then
        cmake --build "$NATIVE" --target pigen -j "$(nproc)"
    fi
    node "$ROOT/web/stellen.mjs" "$NATIVE/bin/pigen" "$stellen" "$OUT" "$NATIVE/web-stellen"
fi
# ---- end of the more digits

rm -f "$NATIVE/trevalo-web.zip"
(cd "$OUT" && python3 -m zipfile -c "$NATIVE/trevalo-web.zip" .)
echo "Webseite gebaut: $OUT (und $NATIVE/trevalo-web.zip)"
