#!/bin/sh
# The English catalogue is well-formed and translates every German text the
# code marks for translation (a missing or untranslated entry fails).
set -eu
cd "$(dirname "$0")/.."
vorlage=$(mktemp --suffix=.pot)
trap 'rm -f "$vorlage"' EXIT
msgfmt --check-format --check-header -o /dev/null po/en.po
tools/po-auszug.sh "$vorlage"
msgcmp po/en.po "$vorlage"
for art in --untranslated --only-fuzzy; do
    offen=$(msgattrib $art --no-obsolete --no-wrap po/en.po)
    if [ -n "$offen" ]; then
        echo "po/en.po: entries without a finished English text ($art):" >&2
        echo "$offen" | grep '^msgid' >&2
        exit 1
    fi
done
echo "po/en.po: every text translated"
