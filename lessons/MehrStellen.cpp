/*
 * Offers three sizes of decimal places of pi. A file already computed is loaded; otherwise the
 * program pigen computes it in a child process, which runs from a THintergrundarbeit worker.
 * aktualisiere rebuilds each choice's text from the files present and the memory available, and
 * enables the controls only while nothing runs. berechne checks memory, the program and the
 * folder, then hands fuehreAus to the worker. fuehreAus turns pigen's stderr into progress and
 * messages, kept in a PigenLauf it shares with the window. pigenEnde runs on the window's thread
 * afterwards: it removes the temporary file, then loads the result or reports why there is none.
 */
#include "lessons/MehrStellen.h"

#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/zahltext.h"
#include "pi/chudnovsky.h"
#include "pi/memory.h"
#include "sprache/texte.h"
#include "textview/FeldAccessible.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <memory>
#include <utility>

namespace {

// One choice. Only stellen drives the computation and the file check; size and duration are shown
// as text.
struct Wahl {
    std::uint64_t stellen;
    const char* groesse; // of the file
    const char* dauer;   // measured on two cores, rounded up
};

// The order matters: each radio button's id is its index here, and the constructor checks index 1.
constexpr Wahl kWahl[] = {
    {10'000'000, "10 MB", trevalo::zuUebersetzen("etwa 10 Sekunden")},
    {100'000'000, "100 MB", trevalo::zuUebersetzen("etwa 2 Minuten")},
    {1'000'000'000, "1 GB", trevalo::zuUebersetzen("etwa 25 Minuten")},
};

// pigen's exit status when memory ran out (tools/pigen.cpp).
constexpr int kPigenOhneSpeicher = 3;

// Bytes as "140 MB" or "7,6 GB" ("7.6 GB" in English), rounded up, the same
// in every locale.
QString speicherText(std::uint64_t bytes) {
    // Decimal megabytes of 1e6 bytes. Below 1000 MB the figure is rounded up to whole MB: 139 200
    // 000 bytes is 139.2, shown as 140 MB.
    const double mb = static_cast<double>(bytes) / 1e6;
    if (mb < 1000) {
        return QStringLiteral("%1 MB").arg(static_cast<qint64>(std::ceil(mb)));
    }
    // From 1000 MB on, tenths of a GB rounded up. For example, 7512 MB gives ceil(75.12) / 10 =
    // 7.6 GB.
    const double gb = std::ceil(mb / 100) / 10;
    return QString::fromStdString(format::dezimalZahl(gb, 1)) + QStringLiteral(" GB");
}

QString gruppiertU(std::uint64_t zahl) {
    // The counts in kWahl all fit into int64.
    return gruppiert(static_cast<std::int64_t>(zahl));
}

} // namespace

// The constructor calls aktualisiere with these default paths. A later change to ordner, pigen or
// meminfo takes effect at the next aktualisiere or berechne.
TMehrStellenForm::TMehrStellenForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ordner(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
    , pigen(QCoreApplication::applicationDirPath() + QStringLiteral("/pigen"))
    , meminfo(QStringLiteral("/proc/meminfo"))
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MehrStellenForm"));
    setWindowTitle(tx("Mehr Stellen von Pi"));
    setFont(haupt_.dialogSchrift());

    auto* spalte = new QVBoxLayout(this);
    auto* erklaerung =
        new QLabel(tx("Pi mit mehr Nachkommastellen berechnen und laden. Die Stellen werden "
                      "im Datenordner des Programms gespeichert und beim nächsten Mal ohne "
                      "Rechnen geladen."),
                   this);
    erklaerung->setWordWrap(true);
    spalte->addWidget(erklaerung);
    RGStellen = new QButtonGroup(this);
    for (std::size_t i = 0; i < std::size(kWahl); ++i) {
        auto* knopf = new QRadioButton(this);
        // The object name carries the number of places, for example RB10000000, so each button can
        // be found by name.
        knopf->setObjectName(QStringLiteral("RB%1").arg(kWahl[i].stellen));
        // The button id is the index into kWahl, which gewaehlt() reads back.
        RGStellen->addButton(knopf, static_cast<int>(i));
        knoepfe.push_back(knopf);
        spalte->addWidget(knopf);
    }
    knoepfe[1]->setChecked(true);
    LSpeicher = new QLabel(this);
    LSpeicher->setObjectName(QStringLiteral("LSpeicher"));
    LSpeicher->setWordWrap(true);
    spalte->addWidget(LSpeicher);

    // pigen runs on the runner's worker, which waits for it and passes its
    // "stand" lines on as progress; "Abbrechen" kills it at once.
    fortschrittsZeile_ = new QWidget(this);
    arbeit = new THintergrundarbeit(fortschrittsZeile_);
    // The bar and button belong to the runner; the window only keeps pointers to them.
    Fortschritt = arbeit->balken;
    Fortschritt->setAccessibleName(tx("Fortschritt der Berechnung"));
    BAbbrechen = arbeit->BAbbrechen;
    spalte->addWidget(fortschrittsZeile_);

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
    oeffneImBildschirm(this, QSize(520, 300));
    richteWerkzeugfensterEin(*this);
}

TMehrStellenForm::~TMehrStellenForm() {
    // pigenEnde never runs for a job ended by brichAbUndWarte, so the half-written .tmp file is
    // removed here instead.
    if (laeuft()) {
        arbeit->brichAbUndWarte(); // kills pigen and waits for it
        QFile::remove(dateiFuer(stellen_) + QStringLiteral(".tmp"));
    }
}

QString TMehrStellenForm::dateiFuer(std::uint64_t stellen) const {
    // For example pi-10000000.txt inside ordner.
    return QDir(ordner).filePath(QStringLiteral("pi-%1.txt").arg(stellen));
}

bool TMehrStellenForm::laeuft() const {
    return arbeit->laeuft();
}

qint64 TMehrStellenForm::pigenProzess() const {
    // lauf_ exists from berechne until pigenEnde. pid is atomic because the worker writes it while
    // the window may read it.
    return lauf_ ? lauf_->pid.load() : 0;
}

std::uint64_t TMehrStellenForm::gewaehlt() const {
    const int id = RGStellen->checkedId();
    // With no button checked (id -1), the first choice is used.
    return kWahl[id < 0 ? 0 : static_cast<std::size_t>(id)].stellen;
}

std::optional<std::uint64_t> TMehrStellenForm::freierSpeicher() const {
    QFile f(meminfo);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // /proc files report size 0: read until the end.
    return pi::memAvailable(f.readAll().toStdString());
}

void TMehrStellenForm::aktualisiere() {
    const auto frei = freierSpeicher();
    for (std::size_t i = 0; i < std::size(kWahl); ++i) {
        const Wahl& w = kWahl[i];
        // A file counts as computed only when its size is exactly places + 2 bytes, for example 10
        // 000 002 bytes for 10 000 000 places. A missing file or one of any other size does not.
        const bool da =
            QFileInfo(dateiFuer(w.stellen)).size() == static_cast<qint64>(w.stellen + 2);
        const std::uint64_t bedarf = pi::memoryNeeded(w.stellen);
        QString text;
        if (da) {
            text = tx("%1 Stellen (%2, schon berechnet: wird nur geladen)")
                       .arg(gruppiertU(w.stellen), QLatin1String(w.groesse));
        } else {
            // The warning is added only when the free memory is known and smaller than the need;
            // an unknown amount adds none.
            text = tx("%1 Stellen (%2, Rechenzeit %3, braucht %4 Arbeitsspeicher%5)")
                       .arg(gruppiertU(w.stellen), QLatin1String(w.groesse), tx(w.dauer),
                            speicherText(bedarf),
                            frei && bedarf > *frei ? tx(": zu wenig frei") : QString());
        }
        knoepfe[i]->setText(text);
        // The choices stay disabled while pigen runs, so the selection cannot change during a
        // computation.
        knoepfe[i]->setEnabled(!laeuft());
    }
    LSpeicher->setText(
        frei ? tx("Zurzeit frei: %1 Arbeitsspeicher.").arg(speicherText(*frei))
             : tx("Wie viel Arbeitsspeicher frei ist, lässt sich nicht feststellen."));
    // The same size rule, applied to the checked choice, decides whether the button loads or
    // computes.
    const bool da = QFileInfo(dateiFuer(gewaehlt())).size() == static_cast<qint64>(gewaehlt() + 2);
    BBerechnen->setText(da ? tx("&Laden") : tx("&Berechnen und laden"));
    BBerechnen->setEnabled(!laeuft());
}

void TMehrStellenForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // Every choice text is composed with tx at run time, so a language change needs them rebuilt.
    if (ereignis->type() == QEvent::LanguageChange) {
        aktualisiere();
    }
}

void TMehrStellenForm::BBerechnenClick() {
    const std::uint64_t stellen = gewaehlt();
    // A complete file is loaded without starting pigen.
    if (QFileInfo(dateiFuer(stellen)).size() == static_cast<qint64>(stellen + 2)) {
        haupt_.ladeDatei(dateiFuer(stellen));
        return;
    }
    berechne(stellen);
}

void TMehrStellenForm::berechne(std::uint64_t stellen) {
    // A second start is refused; the controls are disabled anyway while a run is active.
    if (laeuft()) {
        return;
    }
    const std::uint64_t bedarf = pi::memoryNeeded(stellen);
    // When the free memory cannot be read, the check is skipped and the run is tried anyway.
    if (const auto frei = freierSpeicher(); frei && bedarf > *frei) {
        aktualisiere();
        haupt_.meldung(BBerechnen, QMessageBox::Warning, tx("Zu wenig Arbeitsspeicher"),
                       tx("Für %1 Stellen braucht die Rechnung etwa %2 Arbeitsspeicher, frei "
                          "sind zurzeit nur %3. Schließen Sie andere Programme oder wählen Sie "
                          "weniger Stellen.")
                           .arg(gruppiertU(stellen), speicherText(bedarf), speicherText(*frei)));
        return;
    }
    if (!QFileInfo(pigen).isExecutable()) {
        haupt_.meldung(BBerechnen, QMessageBox::Critical, tx("Fehler"),
                       tx("Das Programm „pigen“, das die Stellen berechnet, fehlt "
                          "(erwartet in „%1“). Bitte installieren Sie Trevalo neu.")
                           .arg(QDir::toNativeSeparators(pigen)));
        return;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(ordner)) {
        haupt_.meldung(BBerechnen, QMessageBox::Critical, tx("Fehler"),
                       tx("Der Ordner „%1“ konnte nicht angelegt werden.").arg(ordner));
        return;
    }

    // stellen_ names the run's file for pigenEnde and the destructor; lauf_ is what pigenEnde
    // reads back.
    stellen_ = stellen;
    auto lauf = std::make_shared<PigenLauf>();
    lauf_ = lauf;
    LStatus->setText(tx("Berechne %1 Stellen …").arg(gruppiertU(stellen)));
    // The worker gets copies of the path, the limit and the arguments, plus the shared lauf, and
    // touches no widget. The fertig lambda uses this, but it runs on the window's thread.
    arbeit->starteMit<trevalo::Progress>(
        [programm = pigen, grenze = static_cast<rlim_t>(speicherGrenze), lauf,
         argumente = QStringList{QStringLiteral("--fortschritt"), QString::number(stellen),
                                 dateiFuer(stellen)}](trevalo::Progress& fortschritt) {
            fuehreAus(programm, argumente, grenze, *lauf, fortschritt);
        },
        [this](trevalo::Progress& fortschritt) { pigenEnde(fortschritt.cancelled()); });
    fortschrittsZeile_->show(); // at once, not only after the runner's delay
    aktualisiere();             // disables the choices and the button
}

void TMehrStellenForm::fuehreAus(const QString& programm, const QStringList& argumente,
                                 rlim_t grenze, PigenLauf& lauf, trevalo::Progress& fortschritt) {
    // pigen reports thousandths, so with total 1000 done is its fraction directly: stand 250 shows
    // a quarter.
    fortschritt.total = 1000; // pigen reports "stand N" in thousandths
    QProcess prozess;
    prozess.setProgram(programm);
    prozess.setArguments(argumente);
    prozess.setStandardOutputFile(QProcess::nullDevice());
    // The modifier runs in the child before the program starts, so the parent-death signal and the
    // limit apply to pigen alone. Soft and hard limits are both set to grenze, so pigen cannot
    // raise its limit again.
    prozess.setChildProcessModifier([grenze] {
        // pigen ends with the program, even when the program is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (grenze > 0) {
            const rlimit r{grenze, grenze};
            ::setrlimit(RLIMIT_AS, &r);
        }
    });
    prozess.start();
    // -1 waits without a timeout. If pigen cannot start, gestartet stays false and pigenEnde
    // reports startfehler.
    if (!prozess.waitForStarted(-1)) {
        lauf.startfehler = prozess.errorString();
        return;
    }
    lauf.gestartet = true;
    lauf.pid = prozess.processId();
    QByteArray rest; // stderr not yet a whole line
    // Appends whatever stderr holds and splits off whole lines; an incomplete last line waits in
    // rest for the next call.
    const auto lies = [&] {
        rest += prozess.readAllStandardError();
        qsizetype ende;
        while ((ende = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(ende);
            rest.remove(0, ende + 1);
            // A line "stand N" with a valid number sets done. Every other non-blank line is kept
            // as a message, including a "stand" line with a bad number.
            if (zeile.startsWith("stand ")) {
                bool ok = false;
                const int stand = zeile.mid(6).toInt(&ok);
                if (ok) {
                    fortschritt.done = stand;
                    continue;
                }
            }
            if (!zeile.trimmed().isEmpty()) {
                lauf.meldungen << QString::fromUtf8(zeile);
            }
        }
    };
    // Polls every 100 ms. waitForFinished returns false both on timeout and when the process has
    // already ended; the state check ends the loop in the second case.
    while (!prozess.waitForFinished(100) && prozess.state() != QProcess::NotRunning) {
        lies();
        // cancelled() reflects the cancel flag, which starteMit's abbrechen callback sets when
        // "Abbrechen" is clicked.
        if (fortschritt.cancelled()) {
            prozess.kill(); // at once: no waiting for a long multiplication
            prozess.waitForFinished(-1);
            break;
        }
    }
    // A last read picks up lines written just before the end; a final line without a newline stays
    // in rest and is dropped.
    lies();
    // A killed pigen ends with CrashExit; pigenEnde checks abgebrochen first, so a cancel is not
    // reported as a crash.
    lauf.status = prozess.exitCode();
    lauf.art = prozess.exitStatus();
}

void TMehrStellenForm::pigenEnde(bool abgebrochen) {
    // lauf_ was set by berechne before the run started, and fertig runs once per run, so lauf is
    // set here.
    const std::shared_ptr<PigenLauf> lauf = std::exchange(lauf_, nullptr);
    const std::uint64_t stellen = stellen_;
    const QString datei = dateiFuer(stellen);
    // pigen writes into a temporary file and renames it only when complete;
    // an ended run leaves that file behind.
    QFile::remove(datei + QStringLiteral(".tmp"));
    fortschrittsZeile_->hide();
    // workerEnde has already cleared the runner's thread before fertig, so this re-enables the
    // choices and the button.
    aktualisiere();
    // The cases are checked in order: no start, cancel, success, then failure.
    if (!lauf->gestartet) {
        LStatus->clear();
        haupt_.meldung(
            BBerechnen, QMessageBox::Critical, tx("Fehler"),
            tx("Das Programm „pigen“ konnte nicht gestartet werden: %1").arg(lauf->startfehler));
    } else if (abgebrochen) {
        LStatus->setText(tx("Abgebrochen."));
    } else if (lauf->art == QProcess::NormalExit && lauf->status == 0) {
        LStatus->setText(
            tx("%1 Stellen berechnet und gespeichert in „%2“.").arg(gruppiertU(stellen), datei));
        sprichErgebnis(*this, LStatus->text());
        // pigen renames its file into place only when it is complete, so the file is loaded at
        // once.
        haupt_.ladeDatei(datei);
    } else {
        LStatus->clear();
        QString text;
        // A crash covers pigen killed by the system. kPigenOhneSpeicher is pigen's own report of
        // missing memory. Any other exit code lists pigen's messages.
        if (lauf->art == QProcess::CrashExit) {
            text = tx("Die Berechnung von %1 Stellen wurde unerwartet beendet "
                      "(vielleicht reichte der Arbeitsspeicher nicht).")
                       .arg(gruppiertU(stellen));
        } else if (lauf->status == kPigenOhneSpeicher) {
            text = tx("Der Arbeitsspeicher reicht für %1 Stellen nicht.").arg(gruppiertU(stellen));
        } else {
            text = tx("%1 Stellen konnten nicht berechnet werden.").arg(gruppiertU(stellen));
            if (!lauf->meldungen.isEmpty()) {
                text += QLatin1Char('\n') + lauf->meldungen.join(QLatin1Char('\n'));
            }
        }
        text += tx("\nDer geladene Text bleibt erhalten.");
        haupt_.meldung(BBerechnen, QMessageBox::Critical, tx("Fehler"), text);
    }
    // Emitted for every outcome, including a failed start.
    emit beendet();
}
