#pragma once
// "Schritt für Schritt": either algorithm, one comparison or shift at a time,
// on the main window's text, word and start, with the routine's own counter.
// The steps come from search::StepEngine; the window only shows its state.

#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/arbeitsblatt.h"
#include "search/steps.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Hauptfenster;
struct Suchlauf;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class THintergrundarbeit;

// The text around the current alignment with the word beneath it, large and
// in a fixed-width font. Rows: a marker over the text character that picks
// Horspool's shift, the text, the word, and a sign under each compared pair
// (✓ equal, ✗ unequal) besides its colour (green, red; grey not compared).
class TSchrittStreifen : public QWidget {
public:
    explicit TSchrittStreifen(QWidget* parent);

    // `engine` (or none) must stay valid until the next call.
    void zeige(const search::StepEngine* engine);
    std::int64_t spalten() const;
    const anzeige::Strip& inhalt() const { return strip_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void berechne();
    int zellBreite() const;
    int zeilenHoehe() const;

    const search::StepEngine* engine_ = nullptr;
    anzeige::Strip strip_;
    std::optional<std::int64_t> start_; // the previous strip's start, kept while it fits
};

class TSchritteForm : public QWidget {
    Q_OBJECT
public:
    explicit TSchritteForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TSchritteForm() override;

    QLabel* LSuchwort;
    QComboBox* CBAlgorithmus; // the family, in its order
    QSpinBox* SEModul;        // Rabin-Karp's q
    TSchrittStreifen* Streifen;
    QLabel* LSchritt;            // what the last step did
    QLabel* LAusrichtung;        // the current alignment's position (decimal place for pi)
    QLabel* LVergleiche;         // the counter so far
    QLabel* LZaehlung;           // what the last step added to the counter, and why
    QLabel* LLegende;            // the strip's signs and the pseudocode's names
    QTableWidget* TVerschiebung; // the algorithm's tables (shift, prefix, hashes)
    QListWidget* LBPseudocode;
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

    // Whether "Bis zum Treffer" is running in its worker.
    bool suchtNoch() const;

private:
    void baue();
    QLayout* baueKopf();
    QLayout* baueMitte();
    QTableWidget* baueTabelle();
    QLayout* baueTasten();
    void verbinde();
    // A new engine on the main window's current text.
    void uebernimm(std::string wort, std::int64_t start, search::Algorithm algorithmus);
    search::Algorithm gewaehlt() const;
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
    void zeigeZustand();
    void zeigeKnoepfe();
    void zeigeLeer();
    void zeigeAusrichtung();
    QString schrittText(const std::optional<search::Step>& schritt) const;
    QString vergleichText(const search::Step& schritt) const;
    QString verschiebungText(const search::Step& schritt) const;
    QString hashText(const search::Step& schritt) const;
    void zeigePseudocodeZeile(const std::optional<search::Step>& schritt);
    void zeigeTabellenEintrag();
    void zeigeTabelle();
    QString stelle(std::int64_t position) const;

    Hauptfenster& haupt_;
    std::string wort_; // the engine's word; the engine's text is the main window's
    std::int64_t start_ = 0;
    std::unique_ptr<search::StepEngine> engine_;
    std::vector<BlattTabelle> tabellen_; // shown in TVerschiebung
    std::vector<int> tabellenAnfang_;    // TVerschiebung's row of each table's title
    QTimer* abspielen_;
    QLabel* lModul_ = nullptr;
};
