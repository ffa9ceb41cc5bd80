#pragma once
#include <QWidget>

#include <cstdint>

class Hauptfenster;
struct Suchlauf;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QValueAxis;

// "Beide Algorithmen": after every search of the main window, both
// algorithms on the same word from the same start, side by side. The
// algorithm the main window ran is taken from its run; only the other one is
// searched here, so the window adds one search to each search command.
class TBeideForm : public QWidget {
    Q_OBJECT
public:
    explicit TBeideForm(Hauptfenster& haupt, QWidget* parent = nullptr);

    // Shows `lauf` and the other algorithm's search of the same word from
    // the same start (connected to Hauptfenster::sucheGelaufen).
    void zeigeLauf(const Suchlauf& lauf);

    // Controls, named as their objectName.
    QLabel* LWort;       // which word from which start
    QLabel* LFundstelle; // "Dezimalstelle" (pi) or "Position"
    QLineEdit* EdPositionLinear;
    QLineEdit* EdPositionBoyerMoore;
    QLineEdit* EdVergleicheLinear;
    QLineEdit* EdVergleicheBoyerMoore;
    QLineEdit* EdJeZeichenLinear; // comparisons per text character passed
    QLineEdit* EdJeZeichenBoyerMoore;
    QLabel* LSatz; // "Boyer-Moore braucht etwa ein Fünftel der Vergleiche ..."
    QChartView* Diagramm;
    QBarSet* BalkenLinear; // one bar each: the two counters
    QBarSet* BalkenBoyerMoore;

private:
    void leeren(const QString& hinweis);
    // One column: position, counter and comparisons per character passed.
    void zeigeSpalte(QLineEdit* position, QLineEdit* vergleiche, QLineEdit* jeZeichen,
                     std::int64_t ergebnis, std::int64_t zaehler, std::int64_t zeichen);

    Hauptfenster& haupt_;
    QChart* chart_;
    QValueAxis* achseY_;
};
