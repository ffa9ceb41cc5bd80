#pragma once
// "Datum in Pi suchen": a date typed the German way, its digit forms, where
// each first stands in the loaded places and how likely that was.

#include "pi/datum.h"
#include "search/occurrences.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class Hauptfenster;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class THintergrundarbeit;

class TDatumForm : public QWidget {
    Q_OBJECT
public:
    explicit TDatumForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TDatumForm() override;

    QLineEdit* EdDatum;
    QPushButton* BSuchen;
    QTableWidget* TFormen;
    QLabel* LHinweis = nullptr;
    THintergrundarbeit* arbeit;

public slots:
    // Reads the date, lists its forms and looks for them in the background.
    void BSuchenClick();
    // Searches the form of the table's row in the main window.
    void sucheZeile(int zeile);

protected:
    // A switch of language: the hint and the table anew.
    void changeEvent(QEvent* ereignis) override;

private:
    struct Suche {
        trevalo::Progress scan; // its cancel stops the whole search
        std::atomic<int> promille{0};
        std::vector<std::int64_t> offsets; // first occurrence of each form, -1 none
    };
    static QString ersteStelle(bool piModus);
    void zeigeHinweis();
    // The table of formen_, without places yet.
    void fuelleTabelle();
    // Fills the table with formen_ and looks for them in the background.
    void sucheFormen();
    // The places found, then said to screen readers.
    void zeigeFunde();
    void zeigePlaetze();
    void textWirdErsetzt();

    Hauptfenster& haupt_;
    std::vector<pi::Datumsform> formen_;
    std::shared_ptr<Suche> suche_;
};
