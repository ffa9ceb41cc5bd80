#!/bin/sh
# Writes the template of the translation catalogue (every German text marked
# for translation in the Qt-free code) to $1. Used by po-aktualisieren.sh and
# by the test that the English catalogue is complete.
set -eu
cd "$(dirname "$0")/.."
ziel=$1
find common format cli pi text search lessons window help sprache textview -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-location=file \
        --package-name=trevalo --msgid-bugs-address=- \
        -k -ktx:1 -kuebersetzt:1 -kuebersetzung:1 -ksatzAus:1 -kzuUebersetzen:1 \
        --files-from=- -o "$ziel"
