#pragma once
// "Alle Fundstellen": how often the main window's search word stands in the
// text (overlapping occurrences counted) and a list of the first 100,000 with
// their place and ten characters on each side.

#include "search/occurrences.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class Hauptfenster;
class QLabel;
class QPushButton;
class QTableView;
class THintergrundarbeit;
class TFundstellenModell;
struct Suchlauf;

class TFundstellenForm : public QWidget {
    Q_OBJECT
public:
    explicit TFundstellenForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TFundstellenForm() override;

    QLabel* LAnzahl = nullptr;
    QTableView* TFundstellen;
    QPushButton* BZaehlen;
    QPushButton* BSpeichern;
    QPushButton* BTabelle; // the list as an .xlsx workbook
    THintergrundarbeit* arbeit;

public slots:
    // Counts the main window's current search word in its text, in the background.
    void zaehle();
    // Selects the occurrence of the list's row in the main window.
    void zeigeZeile(int zeile);
    // "Als CSV speichern…": asks where, then writes the list.
    void BSpeichernClick();
    // "Als Tabelle speichern…": the same list as a workbook.
    void BTabelleClick();

protected:
    // A switch of language: the sentence and the list's headers anew.
    void changeEvent(QEvent* ereignis) override;

private:
    // Shows the sentence `satz` makes (none: empty), and makes it again when
    // the language changes.
    void setzeAnzahl(std::function<QString()> satz);
    void sucheGelaufen(const Suchlauf& lauf);
    void textWirdErsetzt();
    void zeigeErgebnis();
    template <class Tabelle> void fuelle(Tabelle& t) const;
    void speichere(QWidget* anlass, const QString& datei, const std::string& inhalt);

    Hauptfenster& haupt_;
    TFundstellenModell* modell_;
    std::string wort_; // the word of the list shown or being counted
    std::shared_ptr<trevalo::Progress> fortschritt_;
    std::shared_ptr<search::Occurrences> ergebnis_;
    std::function<QString()> anzahl_;
};
