#pragma once
#include "lessons/Hauptfenster.h"
#include "search/count.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QMenu;
class QMenuBar;
class QSpinBox;
class QTableWidget;
class QValueAxis;
class THintergrundarbeit;

// "Algorithmen vergleichen": after every search of the main window, every
// algorithm of the family on the same word from the same start, in a worker,
// as a table and a bar chart of their comparisons. The main window's
// algorithm is marked. The "Beispiele" menu loads a classic task as the main
// window's text and searches its word there.
class TBeideForm : public QWidget {
    Q_OBJECT
public:
    explicit TBeideForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    // Cancels a running comparison and waits for its worker.
    ~TBeideForm() override;

    // Runs every algorithm on the task of `lauf` (connected to
    // Hauptfenster::sucheGelaufen); a comparison still running is cancelled.
    void zeigeLauf(const Suchlauf& lauf);
    bool laeuft() const;
    // Loads example `nummer` of anzeige::beispiele() into the main window,
    // with its modulus, and, once it is there, searches its word.
    void ladeBeispiel(std::size_t nummer);

    // The table's columns; Rabin-Karp's hash comparisons stand beside its
    // character comparisons.
    enum Spalte {
        SAlgorithmus,
        SPosition,
        SVergleiche,
        SHashVergleiche,
        SJeZeichen,
        SAnteil, // against the linear search
        SFalscheTreffer,
        SAnzahl
    };
    // The counts of the last comparison, in the family's order; empty while
    // an algorithm has not finished.
    const std::array<std::optional<search::Count>, 6>& ergebnisse() const { return ergebnisse_; }

    // Controls, named as their objectName.
    QMenuBar* Menue;
    QMenu* MBeispiele;
    QLabel* LErklaerung;             // the loaded example's title and explanation
    QLabel* LWort;                   // which word from which start
    QSpinBox* EdModul;               // Rabin-Karp's q
    QTableWidget* Tabelle = nullptr; // a row per algorithm, in the family's order
    THintergrundarbeit* arbeit;
    QLabel* LSatz; // the winner by character comparisons, and Rabin-Karp's hash work
    QChartView* Diagramm;
    // A stacked bar per algorithm: its character comparisons, then its hash
    // comparisons (Rabin-Karp's; 0 for the others).
    QBarSet* Balken;
    QBarSet* BalkenHash;

protected:
    // A switch of language: every text the window composed is made anew.
    void changeEvent(QEvent* ereignis) override;

private:
    QMenuBar* baueMenue();
    QWidget* baueModulZeile();
    QTableWidget* baueTabelle();
    QChartView* baueDiagramm();
    void beschrifteBeispiele();
    void beschrifteTabelle();
    void beschrifteDiagramm();
    void zeigeWort();
    void zeigeLetztenLauf();
    void starteVergleich();
    void zeigeZeile(std::size_t zeile);
    bool alleFertig() const;
    void zeigeSatz();
    void sprichSatz();
    void markiereHauptfenster(bool linear);
    void setzeAchse(std::int64_t hoechster);
    // The width the table needs to show every column with its widest entry.
    int tabellenBreite() const;
    // Empties the table and says `hinweis` (German, translated where shown).
    void leeren(const char* hinweis);
    void textDa();

    Hauptfenster& haupt_;
    std::optional<Suchlauf> lauf_; // the task compared
    std::array<std::optional<search::Count>, 6> ergebnisse_;
    QChart* chart_;
    QValueAxis* achseX_;
    std::optional<std::size_t> wartendesBeispiel_; // loading, not yet searched
    std::optional<std::size_t> gezeigtesBeispiel_; // explained above the table
    const char* hinweis_ = "";                     // the hint shown while nothing is compared
    bool markiertLinear_ = true;                   // the main window's algorithm marked
};
