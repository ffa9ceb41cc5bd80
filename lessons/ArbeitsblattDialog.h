#pragma once
// "Arbeitsblatt erstellen": the teacher picks the algorithm, a short text and
// a word; the worksheet (lessons/arbeitsblatt.h) is saved as a PDF or printed,
// the pupils' page first, the solution after it.

#include "lessons/anzeige/arbeitsblatt.h"
#include "search/algorithms.h"

#include <QByteArray>
#include <QDialog>

#include <cstdint>
#include <string>

class Hauptfenster;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The worksheet as the bytes of a PDF file.
QByteArray arbeitsblattPdf(const Arbeitsblatt& blatt, const QFont& schrift);

class TArbeitsblattDialog : public QDialog {
    Q_OBJECT
public:
    // `text` and `wort` in the text's code page (Windows-1252).
    TArbeitsblattDialog(Hauptfenster& haupt, search::Algorithm algorithmus, std::string text,
                        std::string wort, std::uint64_t modul, QWidget* parent = nullptr);

    QComboBox* CBAlgorithmus;
    QLineEdit* EdText;
    QLineEdit* EdWort;
    QSpinBox* SEModul;
    QLabel* LVorschau; // what the worksheet will hold: alignments, comparisons
    QPushButton* BPdf;
    QPushButton* BDrucken;
    QPushButton* BSchliessen;

    // The worksheet for the fields as they stand.
    Arbeitsblatt blatt() const;

    void BPdfClick();
    void BDruckenClick();

private:
    void zeigeVorschau();
    bool pruefe();

    Hauptfenster& haupt_;
    QLabel* lModul_;
};
