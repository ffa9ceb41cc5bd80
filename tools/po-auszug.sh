#!/bin/sh
# Writes the template of the translation catalogue (every German text marked
# for translation in the Qt-free code and in the browser page) to $1. Used by
# po-aktualisieren.sh and by the test that the English catalogue is complete.
set -eu
cd "$(dirname "$0")/.."
ziel=$1
cpp=$(mktemp --suffix=.pot)
seite=$(mktemp --suffix=.pot)
trap 'rm -f "$cpp" "$seite"' EXIT
find common format cli pi text search lessons window help sprache textview web/cpp -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-location=file \
        --package-name=trevalo --msgid-bugs-address=- \
        -k -ktx:1 -kuebersetzt:1 -kuebersetzung:1 -ksatzAus:1 -kzuUebersetzen:1 \
        --files-from=- -o "$cpp"
# The page's texts: index.html and the t(…), tf(…), zuUebersetzen(…) of its
# TypeScript (web/po-auszug.mjs); the C++ template's header is kept.
node web/po-auszug.mjs >"$seite"
msgcat --use-first --no-wrap "$cpp" "$seite" -o "$ziel"
