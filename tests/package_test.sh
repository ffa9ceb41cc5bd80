#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a temporary
# root and checks what a school's installation relies on: the files in their
# places, dependencies found by dpkg-shlibdeps, trevalo-suche running from
# the unpacked /usr/bin (finding pi.txt in /usr/share/trevalo), pigen running
# beside the program, and no lintian error.
#
# Usage: package_test.sh BUILD_DIR CPACK HAS_SUCHE [LINTIAN]
set -euo pipefail
build=$1
cpack=$2
has_suche=$3
lintian=${4:-}
[[ $lintian == *NOTFOUND ]] && lintian=

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FEHLER: $*" >&2
    exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack -G DEB schlug fehl"; }
shopt -s nullglob
debs=("$tmp"/pkg/trevalo_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] || fail "kein (oder mehr als ein) trevalo_*.deb in $tmp/pkg"
deb=${debs[0]}
echo "Paket: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libstdc++6 qt6-qpa-plugins; do
    [[ $depends == *"$lib"* ]] || fail "Depends nennt $lib nicht"
done

root=$tmp/root
dpkg-deb -x "$deb" "$root"
for f in usr/lib/trevalo/trevalo usr/lib/trevalo/pigen \
    usr/share/trevalo/pi.txt usr/share/trevalo/liesmich.txt usr/share/trevalo/readme-en.txt \
    usr/share/applications/trevalo.desktop \
    usr/share/metainfo/org.example.trevalo.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/trevalo.svg \
    usr/share/man/man1/trevalo.1.gz usr/share/man/man1/trevalo-suche.1.gz \
    usr/share/man/de/man1/trevalo.1.gz usr/share/man/de/man1/trevalo-suche.1.gz \
    usr/share/doc/trevalo/copyright usr/share/doc/trevalo/changelog.Debian.gz; do
    [ -f "$root/$f" ] || fail "/$f fehlt im Paket"
done
if command -v rsvg-convert >/dev/null; then
    for size in 16 22 24 32 48 64 128 256; do
        png=$root/usr/share/icons/hicolor/${size}x${size}/apps/trevalo.png
        [ -f "$png" ] || fail "Symbol ${size}x${size} fehlt"
    done
fi
# The links are relative, so they resolve inside the temporary root too.
[ "$(readlink -f "$root/usr/bin/trevalo")" = "$root/usr/lib/trevalo/trevalo" ] ||
    fail "/usr/bin/trevalo zeigt nicht auf /usr/lib/trevalo/trevalo"

# pigen, which "Mehr Stellen von Pi" runs as a child process.
[ "$("$root/usr/lib/trevalo/pigen" 10)" = "3.1415926535" ] || fail "pigen 10 rechnet falsch"

if [ "$has_suche" = 1 ]; then
    [ "$(readlink -f "$root/usr/bin/trevalo-suche")" = "$root/usr/lib/trevalo/trevalo-suche" ] ||
        fail "/usr/bin/trevalo-suche zeigt nicht auf /usr/lib/trevalo/trevalo-suche"
    # Six nines first stand at decimal place 762 of pi; pi.txt is found in
    # share/trevalo from the program's place behind the link.
    out=$("$root/usr/bin/trevalo-suche" 999999) || fail "trevalo-suche 999999 endete mit $?"
    echo "$out"
    grep -qw 762 <<<"$out" || fail "trevalo-suche 999999 nennt die Dezimalstelle 762 nicht"
else
    echo "trevalo-suche wird nicht gebaut: Lauf aus dem Paket übersprungen"
fi

# The manual pages: English in man1, German in de/man1.
zgrep -q '^\.SH NAME' "$root/usr/share/man/man1/trevalo-suche.1.gz" ||
    fail "/usr/share/man/man1/trevalo-suche.1.gz ist nicht die englische Seite"
zgrep -q '^\.SH BEZEICHNUNG' "$root/usr/share/man/de/man1/trevalo-suche.1.gz" ||
    fail "/usr/share/man/de/man1/trevalo-suche.1.gz ist nicht die deutsche Seite"

if [ -n "$lintian" ]; then
    # Errors fail the test; warnings are shown but pass.
    "$lintian" --fail-on error --tag-display-limit 0 "$deb" || fail "lintian meldet Fehler"
else
    echo "lintian nicht gefunden: übersprungen"
fi
echo "Paket in Ordnung."
