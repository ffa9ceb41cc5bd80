#include "lessons/MehrStellen.h"

#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/zahltext.h"
#include "search/suche.h"
#include "textview/FeldAccessible.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

namespace {

struct Wahl {
    std::uint64_t stellen;
    const char* groesse; // of the file
    const char* dauer;   // measured on two cores, rounded up
};

constexpr Wahl kWahl[] = {
    {10'000'000, "10 MB", "etwa 10 Sekunden"},
    {100'000'000, "100 MB", "etwa 2 Minuten"},
    {1'000'000'000, "1 GB", "etwa 25 Minuten und 7 GB Arbeitsspeicher"},
};

// Writes `text` to `datei` through a temporary file, so that an interrupted
// run never leaves a complete-looking but short file behind.
std::string schreibe(const std::string& text, const std::string& datei) {
    const std::string temporaer = datei + ".tmp";
    std::FILE* f = std::fopen(temporaer.c_str(), "wb");
    if (f == nullptr) {
        return "Die Datei " + temporaer + " konnte nicht angelegt werden.";
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temporaer.c_str(), datei.c_str()) != 0) {
        std::remove(temporaer.c_str());
        return "Die Datei " + datei + " konnte nicht geschrieben werden (ist die Platte voll?).";
    }
    return {};
}

} // namespace

TMehrStellenForm::TMehrStellenForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ordner(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MehrStellenForm"));
    setWindowTitle(QStringLiteral("Mehr Stellen von Pi"));
    setFont(haupt_.dialogSchrift());

    auto* spalte = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(
        QStringLiteral("Pi mit mehr Nachkommastellen berechnen und laden. Die Stellen werden "
                       "im Datenordner des Programms gespeichert und beim nächsten Mal ohne "
                       "Rechnen geladen."),
        this);
    erklaerung->setWordWrap(true);
    spalte->addWidget(erklaerung);
    RGStellen = new QButtonGroup(this);
    for (std::size_t i = 0; i < std::size(kWahl); ++i) {
        auto* knopf = new QRadioButton(this);
        knopf->setObjectName(QStringLiteral("RB%1").arg(kWahl[i].stellen));
        RGStellen->addButton(knopf, static_cast<int>(i));
        knoepfe.push_back(knopf);
        spalte->addWidget(knopf);
    }
    knoepfe[1]->setChecked(true);
    auto* fortschrittsZeile = new QWidget(this);
    arbeit = new THintergrundarbeit(fortschrittsZeile);
    spalte->addWidget(fortschrittsZeile);
    LStatus = new QLabel(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    LStatus->setWordWrap(true);
    LStatus->setTextFormat(Qt::PlainText);
    spalte->addWidget(LStatus);
    spalte->addStretch(1);
    BBerechnen = new QPushButton(this);
    BBerechnen->setObjectName(QStringLiteral("BBerechnen"));
    spalte->addWidget(BBerechnen, 0, Qt::AlignRight);

    connect(BBerechnen, &QPushButton::clicked, this, &TMehrStellenForm::BBerechnenClick);
    connect(RGStellen, &QButtonGroup::idClicked, this, &TMehrStellenForm::aktualisiere);
    aktualisiere();
    resize(460, 260);
    richteWerkzeugfensterEin(*this);
}

TMehrStellenForm::~TMehrStellenForm() {
    arbeit->brichAbUndWarte();
}

QString TMehrStellenForm::dateiFuer(std::uint64_t stellen) const {
    return QDir(ordner).filePath(QStringLiteral("pi-%1.txt").arg(stellen));
}

std::uint64_t TMehrStellenForm::gewaehlt() const {
    const int id = RGStellen->checkedId();
    return kWahl[id < 0 ? 0 : static_cast<std::size_t>(id)].stellen;
}

void TMehrStellenForm::aktualisiere() {
    for (std::size_t i = 0; i < std::size(kWahl); ++i) {
        const Wahl& w = kWahl[i];
        const bool da =
            QFileInfo(dateiFuer(w.stellen)).size() == static_cast<qint64>(w.stellen + 2);
        knoepfe[i]->setText(
            da ? QStringLiteral("%1 Stellen (%2, schon berechnet: wird nur geladen)")
                     .arg(gruppiert(static_cast<std::int64_t>(w.stellen)), QLatin1String(w.groesse))
               : QStringLiteral("%1 Stellen (%2, Rechenzeit %3)")
                     .arg(gruppiert(static_cast<std::int64_t>(w.stellen)), QLatin1String(w.groesse),
                          QString::fromUtf8(w.dauer)));
    }
    const bool da = QFileInfo(dateiFuer(gewaehlt())).size() == static_cast<qint64>(gewaehlt() + 2);
    BBerechnen->setText(da ? QStringLiteral("&Laden") : QStringLiteral("&Berechnen und laden"));
    BBerechnen->setEnabled(!arbeit->laeuft());
}

void TMehrStellenForm::BBerechnenClick() {
    const std::uint64_t stellen = gewaehlt();
    if (QFileInfo(dateiFuer(stellen)).size() == static_cast<qint64>(stellen + 2)) {
        haupt_.ladeDatei(dateiFuer(stellen));
        return;
    }
    berechne(stellen);
}

void TMehrStellenForm::berechne(std::uint64_t stellen) {
    if (!QDir().mkpath(ordner)) {
        haupt_.meldung(BBerechnen, QMessageBox::Critical, QStringLiteral("Fehler"),
                       QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.").arg(ordner));
        return;
    }
    auto rechnung = std::make_shared<Rechnung>();
    rechnung_ = rechnung;
    const QString datei = dateiFuer(stellen);
    const std::string pfad = QFile::encodeName(datei).toStdString();
    LStatus->setText(
        QStringLiteral("Berechne %1 Stellen …").arg(gruppiert(static_cast<std::int64_t>(stellen))));
    BBerechnen->setEnabled(false);
    arbeit->starte(
        {[rechnung, stellen, pfad] {
             try {
                 const std::string text = pi::piStellen(stellen, &rechnung->fortschritt);
                 rechnung->fehler = schreibe(text, pfad);
             } catch (const pi::PiAbgebrochen&) {
                 rechnung->fehler = "abgebrochen";
             } catch (const std::bad_alloc&) {
                 rechnung->fehler = "Der Arbeitsspeicher reicht für so viele Stellen nicht.";
             } catch (const std::exception& e) {
                 rechnung->fehler = e.what();
             }
         },
         [rechnung] { return rechnung->fortschritt.promille.load(); },
         [rechnung] { rechnung->fortschritt.abbrechen = true; },
         [this, rechnung, datei, stellen] {
             aktualisiere();
             if (rechnung->fehler == "abgebrochen") {
                 LStatus->setText(QStringLiteral("Abgebrochen."));
             } else if (!rechnung->fehler.empty()) {
                 LStatus->clear();
                 haupt_.meldung(BBerechnen, QMessageBox::Critical, QStringLiteral("Fehler"),
                                QString::fromStdString(rechnung->fehler));
             } else {
                 LStatus->setText(QStringLiteral("%1 Stellen berechnet und gespeichert in „%2“.")
                                      .arg(gruppiert(static_cast<std::int64_t>(stellen)), datei));
                 sprichErgebnis(*this, LStatus->text());
                 haupt_.ladeDatei(datei);
             }
         }});
}
