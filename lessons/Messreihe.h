#pragma once
#include "search/series.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Hauptfenster;
class QChart;
class QChartView;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QValueAxis;
class THintergrundarbeit;

// "Messreihe": a measurement series (search/series.h) over the main window's
// text, run in a worker thread for the algorithms chosen, shown as a line
// chart of the comparisons per text character over the word length and as a
// table of the mean comparisons per word; saved as CSV or PNG.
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
    // The chart as "Als Bild speichern…" writes it: at twice the screen's
    // resolution, with a caption naming the text and the series' settings.
    QImage bild() const;
    void BTabelleClick(); // the table as an .xlsx workbook

    bool laeuft() const;
    // The rows shown: those of the last series (as far as it ran).
    const std::vector<search::SeriesRow>& zeilen() const { return zeilen_; }

    // Controls, named as their objectName.
    QSpinBox* EdVon;
    QSpinBox* EdBis;
    QSpinBox* EdWoerter;
    QSpinBox* EdSaat;
    QRadioButton* RBText;
    QRadioButton* RBZufall;
    // One per algorithm of the family, in its order; linear and Boyer-Moore
    // (Horspool) at first.
    std::array<QCheckBox*, 6> CBAlgorithmen;
    QPushButton* BStart;
    THintergrundarbeit* arbeit;
    QPushButton* BAbbrechen;   // arbeit's
    QProgressBar* Fortschritt; // arbeit's
    QLabel* LStatus = nullptr;
    QChartView* Diagramm;
    // A line per algorithm, in the family's order: (length, comparisons per
    // character passed); only the chosen ones show.
    std::array<QLineSeries*, 6> Linien;
    QLineSeries* LinieLinear;     // Linien[0]
    QLineSeries* LinieBoyerMoore; // Linien[1]
    // Rabin-Karp's hash comparisons per character passed, beside its line of
    // character comparisons; shown when Rabin-Karp is chosen.
    QLineSeries* LinieHash;
    QTableWidget* Tabelle;
    QPushButton* BCsv;
    QPushButton* BBild;
    QPushButton* BTabelle;

protected:
    // A switch of language: every text the window composed is made anew.
    void changeEvent(QEvent* ereignis) override;

private:
    // Building the window, top to bottom.
    QLayout* baueLaengen();
    QGroupBox* baueWortArt();
    QGroupBox* baueAlgorithmen();
    std::vector<search::Algorithm> gewaehlte() const;
    void zeigeLinien();
    QLayout* baueStartZeile();
    QChartView* baueDiagramm();
    void beschrifteDiagramm();
    QTableWidget* baueTabelle();
    QSplitter* baueTeiler();
    QLayout* baueUntereZeile();
    void verbinde();

    search::SeriesOptions optionen() const;
    // The worker has finished; `ergebnis` is its result (as far as it ran).
    void fertig(const search::SeriesResult& ergebnis);
    void zeigeZeilen();
    void zeigeAchsen(double hoechster);
    void setzeLaeuft(bool laeuft);
    // Shows the status `status` makes, and makes it again when the language
    // changes.
    void setzeStatus(std::function<QString()> status);

    Hauptfenster& haupt_;
    search::SeriesOptions optionen_; // of the series shown
    QChart* chart_;
    QValueAxis* achseX_;
    QValueAxis* achseY_;
    std::vector<search::SeriesRow> zeilen_;
    std::function<QString()> status_;
};
