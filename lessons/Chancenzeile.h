#pragma once
// The odds of the last search in pi mode, for the main window's status bar:
// one line, the longest form of the news that fits the width it gets (see
// pi::chancenFormen), the whole sentence in its tooltip and its accessible
// name.

#include <QLabel>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

class TChancenLabel : public QLabel {
    Q_OBJECT
public:
    explicit TChancenLabel(QWidget* parent = nullptr);

    // After a search: the sentence for a word of wort.size() digits in the
    // places of `text` when `piModus`, else nothing.
    void zeigeChance(bool piModus, std::string_view wort, std::string_view text);
    // No sentence: the text it spoke of is gone, or is no pi.
    void leere();
    // The whole sentence (the label shows it elided when it is too long).
    QString satz() const { return satz_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    // A switch of language: the sentence anew.
    void changeEvent(QEvent* ereignis) override;

private:
    void zeigeSatz();
    void kuerze();
    // What the sentence speaks of: a word of `ziffern` digits in `stellen` places.
    struct Aufgabe {
        int ziffern;
        std::int64_t stellen;
    };
    std::optional<Aufgabe> aufgabe_;
    QString satz_;
    QStringList formen_; // longest first
};
