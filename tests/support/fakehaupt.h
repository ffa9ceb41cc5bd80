#pragma once
// The main window as the lesson windows see it, for testing them without
// it: a text of the test's choosing, requests recorded, dialogs answered
// from fields.

#include "lessons/Hauptfenster.h"
#include "search/count.h"
#include "textview/schrift.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testhilfe {

class FakeHaupt : public Hauptfenster {
public:
    FakeHaupt() = default;
    FakeHaupt(std::string text, std::string suchwort, bool linearSuche)
        : inhalt(std::move(text))
        , wort(std::move(suchwort))
        , linear(linearSuche) {}

    std::string inhalt;
    bool pi = false;
    std::string wort;
    bool linear = true;     // the algorithm chosen: linear, else Boyer-Moore
    std::int64_t start = 0; // where the next search starts
    std::vector<std::pair<std::int64_t, std::int64_t>> bereiche; // zeigeBereich
    std::vector<QString> gesucht;                                // sucheNach
    std::vector<QString> geladen;                                // ladeDatei
    QStringList meldungen;                                       // "Titel: Text"
    QStringList gefragt;                                         // titles of the save dialogs
    QString speicherAntwort;                                     // the save dialog's answer

    std::string_view text() const override { return inhalt; }
    bool piModus() const override { return pi; }
    std::string suchwort() const override { return wort; }
    bool linearGewaehlt() const override { return linear; }
    std::int64_t suchStart() const override { return start; }
    std::optional<Suchlauf> letzter; // the last search, as letzterSuchlauf answers
    std::optional<Suchlauf> letzterSuchlauf() const override { return letzter; }
    void zeigeBereich(std::int64_t start, std::int64_t laenge) override {
        bereiche.emplace_back(start, laenge);
    }
    void sucheNach(const QString& w) override { gesucht.push_back(w); }
    void ladeDatei(const QString& datei) override { geladen.push_back(datei); }
    // The program's own fonts, so that sizes do not depend on what else is
    // installed.
    QFont dialogSchrift() const override { return ::dialogSchrift(); }
    QFont textSchrift() const override { return ::textSchrift(); }
    std::vector<QWidget*> anlaesse; // the control each message concerns
    void meldung(QWidget* anlass, QMessageBox::Icon, const QString& titel,
                 const QString& text) override {
        anlaesse.push_back(anlass);
        meldungen << titel + QStringLiteral(": ") + text;
    }
    QString speicherOrt(QWidget*, const QString& titel, const QString&, const QString&) override {
        gefragt << titel;
        return speicherAntwort;
    }
    bool frage(QWidget*, const QString&, const QString&) override { return true; }

    // Replaces the text as the main window does.
    void ersetzeText(std::string neu) {
        emit textWirdErsetzt();
        inhalt = std::move(neu);
        emit textGeaendert();
    }

    // What the main window's search command emits after a search.
    void sucheMit(const std::string& w, std::int64_t start, bool linear) {
        const search::Count c = linear ? search::linearPlain(w, inhalt, start)
                                       : search::horspoolPlain(w, inhalt, start);
        emit sucheGelaufen(Suchlauf{w, start, linear, c.position, c.comparisons});
    }
};

} // namespace testhilfe
