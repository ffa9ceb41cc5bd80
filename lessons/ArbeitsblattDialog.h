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
#include <vector>

class Hauptfenster;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The worksheet as the bytes of a PDF file.
QByteArray arbeitsblattPdf(const Arbeitsblatt& blatt, const QFont& schrift);
// Sheets of a kind (druckeArbeitsblaetter) as the bytes of a PDF file; empty
// for none.
QByteArray arbeitsblattPdf(const std::vector<Arbeitsblatt>& blaetter, BlattArt art,
                           std::uint64_t saat, const QFont& schrift);

class TArbeitsblattDialog : public QDialog {
    Q_OBJECT
public:
    // `text` and `wort` in the text's code page (Windows-1252).
    TArbeitsblattDialog(Hauptfenster& haupt, search::Algorithm algorithmus, std::string text,
                        std::string wort, std::uint64_t modul, QWidget* parent = nullptr);

    QComboBox* CBBlattArt; // "Arbeitsblatt" or "Vorhersage"
    QComboBox* CBAlgorithmus;
    QLineEdit* EdText;
    QLineEdit* EdWort;
    QSpinBox* SEModul;
    QSpinBox* SEVarianten; // 1: the one sheet of the text and word above
    QSpinBox* SESaat;      // the variants' seed, printed on every page
    QPushButton* BNeueSaat;
    QComboBox* CBQuelle; // the variants' texts: random digits or passages of the loaded text
    QLabel* LVorschau;   // what the worksheet will hold: alignments, comparisons
    QPushButton* BPdf;
    QPushButton* BDrucken;
    QPushButton* BSchliessen;

    // The worksheet for the fields as they stand.
    Arbeitsblatt blatt() const;
    // The sheets to print: blatt() alone, or the variants.
    std::vector<Arbeitsblatt> blaetter() const;
    BlattArt art() const;

    void BPdfClick();
    void BDruckenClick();

protected:
    // The preview is a sentence with numbers: made anew in the new language.
    void changeEvent(QEvent* ereignis) override;

private:
    void zeigeVorschau();
    bool pruefe();
    BlattSatzWunsch wunsch() const;

    Hauptfenster& haupt_;
    QLabel* lModul_;
    QLabel* lQuelle_;
};
