/*
 * Keeps the chosen language under one settings key: at start a missing or unknown stored value
 * falls back to the environment's language, and a menu choice is stored and applied only when it
 * is known and differs from the current one.
 */
#include "sprache/spracheinstellung.h"

#include "sprache/fensteruebersetzer.h"

#include <QApplication>
#include <QSettings>

namespace {

QString schluessel() {
    return QStringLiteral("ansicht/sprache");
}

} // namespace

format::Sprache startSprache(const QSettings& einstellungen) {
    return format::spracheMitKuerzel(einstellungen.value(schluessel()).toString().toStdString())
        .value_or(format::spracheDerUmgebung());
}

bool waehleSprache(QApplication& anwendung, QSettings& einstellungen, const QString& kuerzel) {
    const auto s = format::spracheMitKuerzel(kuerzel.toStdString());
    if (!s || *s == format::sprache()) {
        return false;
    }
    // The catalogue switches before wechsleSprache, so the retranslated windows get the new
    // language.
    format::setzeSprache(*s);
    einstellungen.setValue(schluessel(), QString::fromUtf8(format::sprachKuerzel(*s).data()));
    wechsleSprache(anwendung);
    return true;
}
