#pragma once
// "Mehr Stellen von Pi": computes 10^7, 10^8 or 10^9 decimal places in the
// background, keeps them in the user's data folder and loads them; places
// computed once are loaded again without computing.

#include "pi/chudnovsky.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Hauptfenster;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class THintergrundarbeit;

class TMehrStellenForm : public QWidget {
    Q_OBJECT
public:
    explicit TMehrStellenForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TMehrStellenForm() override;

    // The folder of the computed files: QStandardPaths::AppLocalDataLocation.
    // Tests point it elsewhere.
    QString ordner;
    // The file that holds `stellen` places once computed.
    QString dateiFuer(std::uint64_t stellen) const;

    QButtonGroup* RGStellen;
    std::vector<QRadioButton*> knoepfe; // 10^7, 10^8, 10^9
    QLabel* LStatus;
    QPushButton* BBerechnen;
    THintergrundarbeit* arbeit;

public slots:
    // Loads the chosen places, computing them first where needed.
    void BBerechnenClick();
    // Computes `stellen` places into dateiFuer(stellen), then loads them.
    void berechne(std::uint64_t stellen);
    // Marks the choices that are computed already.
    void aktualisiere();

private:
    struct Rechnung {
        pi::PiFortschritt fortschritt;
        std::string fehler; // empty: the file is written
    };
    std::uint64_t gewaehlt() const;

    Hauptfenster& haupt_;
    std::shared_ptr<Rechnung> rechnung_;
};
