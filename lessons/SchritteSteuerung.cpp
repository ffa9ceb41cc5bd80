// "Schritt für Schritt": what the buttons, the algorithm choice and the main
// window's searches and loads do to the engine.

#include "lessons/ArbeitsblattDialog.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Schritte.h"
#include "lessons/anzeige/arbeitsblatt.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/zeichen.h"
#include "sprache/texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

using search::Algorithm;

void TSchritteForm::BEinzelschrittClick() {
    if (!BEinzelschritt->isEnabled()) {
        return;
    }
    engine_->next();
    neuerStand();
    zeigeZustand();
}

// With predictions on, the next alignment is where the next question is.
void TSchritteForm::BNaechsteAusrichtungClick() {
    if (!BNaechsteAusrichtung->isEnabled()) {
        return;
    }
    if (CBVorhersage->isChecked()) {
        bisZurFrage();
    } else {
        engine_->nextAlignment();
    }
    neuerStand();
    zeigeZustand();
}

void TSchritteForm::BZurueckClick() {
    if (!BZurueck->isEnabled()) {
        return;
    }
    halteAn();
    engine_->back();
    neuerStand();
    zeigeZustand();
}

void TSchritteForm::BVonVornClick() {
    if (engine_ == nullptr || arbeit->laeuft()) {
        return;
    }
    halteAn();
    engine_->restart();
    neuerStand();
    zeigeZustand();
}

void TSchritteForm::BImTextZeigenClick() {
    if (engine_ == nullptr) {
        return;
    }
    const std::int64_t n = static_cast<std::int64_t>(engine_->text().size());
    const std::int64_t a = engine_->alignment();
    if (a < n) {
        haupt_.zeigeBereich(a,
                            std::min<std::int64_t>(static_cast<std::int64_t>(wort_.size()), n - a));
    }
}

void TSchritteForm::BAbspielenClick() {
    if (abspielen_->isActive()) {
        halteAn();
        return;
    }
    if (!BEinzelschritt->isEnabled()) {
        return;
    }
    abspielen_->start();
    BAbspielen->setText(tx("&Anhalten"));
    zeigeZustand();
}

// With predictions on, playing stops at each question.
void TSchritteForm::abspielTakt() {
    if (engine_ == nullptr || engine_->finished()) {
        halteAn();
        return;
    }
    if (wartet()) { // switched on while playing
        halteAn();
        zeigeZustand();
        return;
    }
    engine_->next();
    neuerStand();
    if (engine_->finished() ||
        (CBVorhersage->isChecked() && anzeige::Vorhersage(*engine_, haupt_.piModus()).fragt())) {
        halteAn();
    }
    zeigeZustand();
}

void TSchritteForm::halteAn() {
    if (abspielen_->isActive()) {
        abspielen_->stop();
    }
    BAbspielen->setText(tx("&Abspielen"));
}

// The fast search over up to 2^31 characters can take a good part of a
// second: it runs in a worker on a copy of the engine, which reads the text
// only; the window takes the copy's state when it is done. It cannot stop
// midway: "Abbrechen" drops its result, and the engine stays where it was.
// With predictions on, it goes on to the next question only (at most one
// alignment, on this thread).
void TSchritteForm::BBisZumTrefferClick() {
    if (!BBisZumTreffer->isEnabled()) {
        return;
    }
    halteAn();
    if (CBVorhersage->isChecked()) {
        bisZurFrage();
        neuerStand();
        zeigeZustand();
        return;
    }
    auto kopie = std::make_shared<search::StepEngine>(*engine_);
    arbeit->starteMit([kopie](trevalo::Progress&) { kopie->toEnd(); },
                      [this, kopie](const trevalo::Progress& fortschritt) {
                          if (!fortschritt.cancelled() && engine_ != nullptr) {
                              *engine_ = *kopie;
                              neuerStand();
                          }
                          zeigeZustand();
                      });
    zeigeZustand();
}

void TSchritteForm::BAbbrechenClick() {
    arbeit->brichAb();
}

// Waits until no worker reads the text any more; its result is dropped.
void TSchritteForm::warteAufSucher() {
    arbeit->brichAbUndWarte();
}

void TSchritteForm::CBAlgorithmusChange() {
    if (engine_ == nullptr) {
        return;
    }
    uebernimm(wort_, start_, gewaehlt());
}

void TSchritteForm::sucheGelaufen(const Suchlauf& lauf) {
    uebernimm(lauf.wort, lauf.start, fuerHauptfenster(lauf.linear));
}

void TSchritteForm::textWirdErsetzt() {
    halteAn();
    warteAufSucher();
    Streifen->zeige(nullptr);
    engine_.reset();
    neuerStand();
    zeigeZustand();
}

// The main window's search as it stands: the last search run, if its word and
// algorithm are still chosen (so that the counter ends where the main window's
// did), else the next search's word, algorithm and start.
void TSchritteForm::textGeaendert() {
    const std::string wort = haupt_.suchwort();
    const auto lauf = haupt_.letzterSuchlauf();
    if (lauf && lauf->wort == wort && lauf->linear == haupt_.linearGewaehlt()) {
        uebernimm(lauf->wort, lauf->start, fuerHauptfenster(lauf->linear));
    } else {
        uebernimm(wort, haupt_.suchStart(), fuerHauptfenster(haupt_.linearGewaehlt()));
    }
}

// The worksheet starts from what the window shows: the algorithm, the word
// and the text from a little before the current alignment.
void TSchritteForm::BArbeitsblattClick() {
    std::string text;
    if (engine_ != nullptr) {
        const std::int64_t n = static_cast<std::int64_t>(engine_->text().size());
        const std::int64_t ab = std::clamp<std::int64_t>(engine_->alignment() - 5, 0, n);
        text = std::string(engine_->text().substr(static_cast<std::size_t>(ab),
                                                  static_cast<std::size_t>(kMaxBlattText)));
    }
    auto* dialog = new TArbeitsblattDialog(haupt_, gewaehlt(), std::move(text), wort_,
                                           static_cast<std::uint64_t>(SEModul->value()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

bool TSchritteForm::suchtNoch() const {
    return arbeit->laeuft();
}

search::Algorithm TSchritteForm::gewaehlt() const {
    const int i = std::clamp(CBAlgorithmus->currentIndex(), 0,
                             static_cast<int>(search::allAlgorithms().size()) - 1);
    return search::allAlgorithms()[static_cast<std::size_t>(i)].algorithm;
}

void TSchritteForm::waehle(search::Algorithm algorithmus) {
    const auto& alle = search::allAlgorithms();
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].algorithm == algorithmus) {
            CBAlgorithmus->setCurrentIndex(static_cast<int>(i));
        }
    }
}

search::Algorithm TSchritteForm::fuerHauptfenster(bool linear) const {
    const Algorithm hier = gewaehlt();
    if (hier == Algorithm::linear || hier == Algorithm::horspool) {
        return linear ? Algorithm::linear : Algorithm::horspool;
    }
    return hier;
}

void TSchritteForm::uebernimm(std::string wort, std::int64_t start, search::Algorithm algorithmus) {
    halteAn();
    warteAufSucher();
    wort_ = std::move(wort);
    start_ = start;
    waehle(algorithmus);
    const bool rabinKarp = algorithmus == Algorithm::rabinKarp;
    SEModul->setVisible(rabinKarp);
    lModul_->setVisible(rabinKarp);
    engine_ = std::make_unique<search::StepEngine>(
        wort_, haupt_.text(), start_, algorithmus,
        search::SearchOptions{static_cast<std::uint64_t>(SEModul->value())});
    zeigeKopf();
    zeigePseudocode();
    zeigeTabellen();
    neuerStand();
    zeigeZustand();
}
