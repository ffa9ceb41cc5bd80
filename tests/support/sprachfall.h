#pragma once
// A lesson window opened in English and switched back to German: in
// English it speaks English, its numbers grouped with ","; switched back as
// "Ansicht → Sprache" does (the fixed texts translated, then
// LanguageChange) its composed texts are German again, without running its
// job anew.

#include "format/sprache.h"
#include "sprache/fensteruebersetzer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>

namespace testhilfe {

// `Haupt`: the stand-in main window the window opens over.
template <class Haupt> struct Sprachfall {
    const char* name;
    // Opens the window over `haupt` into `fenster` and runs its job.
    std::function<void(Haupt& haupt, std::unique_ptr<QWidget>& fenster)> oeffne;
    std::function<QStringList(QWidget& w)> texte;
    QStringList englisch;
    QStringList deutsch;
};

// Checks each case; the language is German afterwards.
template <class Haupt, std::size_t N>
void pruefeSprachfaelle(const Sprachfall<Haupt> (&faelle)[N]) {
    for (const Sprachfall<Haupt>& fall : faelle) {
        Haupt haupt;
        std::unique_ptr<QWidget> fenster;
        format::setzeSprache(format::Sprache::englisch);
        fall.oeffne(haupt, fenster);
        const QStringList englisch = fall.texte(*fenster);
        format::setzeSprache(format::Sprache::deutsch);
        QVERIFY2(!QTest::currentTestFailed(), fall.name);
        QCOMPARE(englisch, fall.englisch);
        uebersetzeFenster(fenster.get());
        QEvent wechsel(QEvent::LanguageChange);
        QCoreApplication::sendEvent(fenster.get(), &wechsel);
        QCOMPARE(fall.texte(*fenster), fall.deutsch);
    }
}

} // namespace testhilfe
