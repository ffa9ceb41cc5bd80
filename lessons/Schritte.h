#pragma once
// "Schritt für Schritt": either algorithm, one comparison or shift at a time,
// on the main window's text, word and start, with the routine's own counter.
// The steps come from search::StepEngine, everything the window says and
// marks from the lesson model (lessons/anzeige/); the window only lays it out.
//
// Schritte.cpp builds the window, SchritteAnzeige.cpp shows the engine's
// state, SchritteSteuerung.cpp reacts to the buttons and the main window,
// SchritteVorhersage.cpp asks the pupil before a step ("Vorhersagen").

#include "lessons/SchrittStreifen.h"
#include "lessons/anzeige/aufgabe.h"
#include "lessons/anzeige/tabellen.h"
#include "lessons/anzeige/vorhersage.h"
#include "search/steps.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Hauptfenster;
struct Suchlauf;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class THintergrundarbeit;

class TSchritteForm : public QWidget {
    Q_OBJECT
public:
    explicit TSchritteForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TSchritteForm() override;

    QLabel* LSuchwort;
    QComboBox* CBAlgorithmus; // the family, in its order
    QSpinBox* SEModul;        // Rabin-Karp's q
    TSchrittStreifen* Streifen;
    QLabel* LErklaerung;  // the sentence of the last step
    QLabel* LAusrichtung; // the current alignment's position (decimal place for pi)
    QLabel* LVergleiche;  // the counter so far
    QLabel* LZaehlung;    // what the last step added to the counter, and why
    QLabel* LLegende;     // the strip's signs and the pseudocode's names
    QWidget* Tabellen;    // the algorithm's tables, each titled, beside the pseudocode
    std::vector<QTableWidget*> TTabellen; // one per table, with its own column names
    QListWidget* LBPseudocode = nullptr;
    QPushButton* BEinzelschritt;
    QPushButton* BNaechsteAusrichtung;
    QPushButton* BAbspielen;
    QSlider* SLTempo; // steps per second while playing
    QPushButton* BBisZumTreffer;
    QPushButton* BZurueck;
    QPushButton* BVonVorn;
    QPushButton* BImTextZeigen;
    QPushButton* BBeispiele;    // a menu of the classic tasks
    QPushButton* BArbeitsblatt; // "Arbeitsblatt erstellen…"
    // "Vorhersagen": switched on, the window stops before each step the
    // lesson model asks about, until the pupil has answered.
    QCheckBox* CBVorhersage;
    QWidget* Vorhersagebereich; // the rest, shown while CBVorhersage is on
    QLabel* LVorhersageFrage;   // the question, empty where none is asked
    QLineEdit* EdVorhersageAntwort;
    QPushButton* BVorhersagePruefen;
    QLabel* LVorhersageErgebnis; // the verdict, with the table entry and the step's sentence
    QLabel* LVorhersageStand;    // the tally
    QPushButton* BVorhersageZuruecksetzen;
    THintergrundarbeit* arbeit; // runs "Bis zum Treffer"
    QProgressBar* PBSuche;      // arbeit's
    QPushButton* BAbbrechen;    // arbeit's

    void BEinzelschrittClick();
    void BNaechsteAusrichtungClick();
    void BAbspielenClick();
    void BBisZumTrefferClick();
    void BZurueckClick();
    void BVonVornClick();
    void BImTextZeigenClick();
    void BAbbrechenClick();
    void BArbeitsblattClick();
    void CBVorhersageClick();
    void BVorhersagePruefenClick();
    void BVorhersageZuruecksetzenClick();

    // Whether "Bis zum Treffer" is running in its worker.
    bool suchtNoch() const;
    // The window's state as a task link holds it, without the text (the main
    // window's): the algorithm, q for Rabin-Karp, word, start and the
    // alignments done (SchritteAufgabe.cpp).
    anzeige::Aufgabe aufgabe() const;

protected:
    // Every sentence, table and the pseudocode made anew in the new language.
    void changeEvent(QEvent* ereignis) override;

private:
    // Building (Schritte.cpp).
    void baue();
    QLayout* baueKopf();
    QLayout* baueMitte();
    QGridLayout* baueTasten();
    QWidget* baueBeispiele();
    QWidget* baueVorhersage();
    void verbinde();

    // Showing the engine's state (SchritteAnzeige.cpp).
    // The word's line and the legend, for the engine's word and algorithm.
    void zeigeKopf();
    void zeigeZustand();
    void zeigeKnoepfe();
    void zeigeLeer();
    void zeigePseudocode();
    void zeigePseudocodeZeile();
    void zeigeTabellen();
    void zeigeTabellenEintrag();
    void sprich();

    // Predictions (SchritteVorhersage.cpp).
    // The engine moved: a new state with a question not yet answered.
    void neuerStand();
    // The question of the state shown, and the prediction controls.
    void zeigeVorhersage();
    // Whether the window stops: predictions on and the question of the
    // state shown not answered.
    bool wartet() const;
    // With predictions on, steps on to the next question or the end.
    void bisZurFrage();
    // The verdict on an answer, with the table entry and the step's sentence;
    // returns these parts.
    QStringList zeigeUrteil(const anzeige::Urteil& urteil);

    // Reacting (SchritteSteuerung.cpp).
    // A new engine on the main window's current text.
    void uebernimm(std::string wort, std::int64_t start, search::Algorithm algorithmus);
    search::Algorithm gewaehlt() const;
    void waehle(search::Algorithm algorithmus);
    // The algorithm for a run of the main window: its own (linear or
    // Horspool), unless one of the others is chosen here.
    search::Algorithm fuerHauptfenster(bool linear) const;
    void CBAlgorithmusChange();
    void sucheGelaufen(const Suchlauf& lauf);
    void textWirdErsetzt();
    void textGeaendert();
    void abspielTakt();
    void halteAn();
    void warteAufSucher();

    Hauptfenster& haupt_;
    std::string wort_; // the engine's word; the engine's text is the main window's
    std::int64_t start_ = 0;
    std::unique_ptr<search::StepEngine> engine_;
    std::vector<BlattTabelle> tabellen_;             // shown in TTabellen
    std::vector<anzeige::TabellenEintrag> markiert_; // the entries marked in use
    QVBoxLayout* tabellenSpalte_ = nullptr;
    QTimer* abspielen_;
    QLabel* lModul_ = nullptr;
    std::optional<anzeige::Vorhersage> vorhersage_; // while CBVorhersage is on
    bool beantwortet_ = false;                      // the question of the state shown was counted
    // The answer last checked at the state shown, to give its verdict anew
    // in another language.
    std::optional<std::string> geprueft_;
    bool sprachwechsel_ = false; // texts made anew, nothing happened: nothing to say
    anzeige::Strichliste strichliste_;
};
