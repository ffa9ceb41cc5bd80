#pragma once
#include "search/series.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class Hauptfenster;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QThread;
class QTimer;
class QValueAxis;

// "Messreihe": a measurement series (search/series.h) over the main window's
// text, run in a worker thread, shown as a line chart of the comparisons per
// text character over the word length and as a table; saved as CSV or PNG.
class TMessreiheForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessreiheForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    // Cancels a running series and waits for its worker.
    ~TMessreiheForm() override;

    void BStartClick();
    void BAbbrechenClick();
    void BCsvClick();
    void BBildClick();

    bool laeuft() const { return arbeiter_ != nullptr; }
    // The rows shown: those of the last series (as far as it ran).
    const std::vector<search::SeriesRow>& zeilen() const { return zeilen_; }

    // Controls, named as their objectName.
    QSpinBox* EdVon;
    QSpinBox* EdBis;
    QSpinBox* EdWoerter;
    QSpinBox* EdSaat;
    QRadioButton* RBText;
    QRadioButton* RBZufall;
    QPushButton* BStart;
    QPushButton* BAbbrechen;
    QProgressBar* Fortschritt;
    QLabel* LStatus;
    QChartView* Diagramm;
    QLineSeries* LinieLinear; // (length, comparisons per character passed)
    QLineSeries* LinieBoyerMoore;
    QTableWidget* Tabelle;
    QPushButton* BCsv;
    QPushButton* BBild;

private:
    // What the worker and the window share: the worker writes `ergebnis`
    // before it finishes and the window reads it only after; progress and
    // cancel are atomics.
    struct Lauf {
        trevalo::Progress fortschritt;
        search::SeriesResult ergebnis;
        search::SeriesOptions optionen;
    };

    void fertig();
    void zeigeFortschritt();
    void zeigeZeilen();
    void stoppe(); // cancel and wait; the result is dropped
    void setzeLaeuft(bool laeuft);

    Hauptfenster& haupt_;
    std::shared_ptr<Lauf> lauf_;
    QThread* arbeiter_ = nullptr;
    std::uint64_t laufNummer_ = 0;
    QTimer* uhr_;
    QChart* chart_;
    QValueAxis* achseX_;
    QValueAxis* achseY_;
    std::vector<search::SeriesRow> zeilen_;
};
