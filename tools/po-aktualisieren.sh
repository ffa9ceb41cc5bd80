#!/bin/sh
# Brings po/en.po up to date with the code: new German texts come in
# untranslated, texts gone from the code are dropped. Then translate what
# msgattrib --untranslated lists.
set -eu
cd "$(dirname "$0")/.."
vorlage=$(mktemp --suffix=.pot)
trap 'rm -f "$vorlage"' EXIT
tools/po-auszug.sh "$vorlage"
if [ -f po/en.po ]; then
    msgmerge --quiet --no-wrap --no-fuzzy-matching --update --backup=none po/en.po "$vorlage"
    # A text gone from the code leaves no entry behind.
    msgattrib --no-obsolete --no-wrap -o po/en.po po/en.po
else
    msginit --no-translator --no-wrap --locale=en_GB.UTF-8 -i "$vorlage" -o po/en.po
fi
msgattrib --untranslated --no-wrap po/en.po | grep -c '^msgid' || true
