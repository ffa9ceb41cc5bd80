// The main window's loading: a file read and decoded on a worker while the
// wait window shows, and the keyboard given back afterwards.
#include "window/Main.h"
#include "window/ladung.h"

#include "format/zahl.h"
#include "lessons/Bildschirm.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Hintergrundarbeit.h"
#include "sprache/texte.h"
#include "text/load.h"
#include "text/look.h"
#include "textview/FeldAccessible.h"
#include "textview/TextView.h"
#include "window/Zugang.h"
#include "window/pfad.h"
#include "window/textart.h"
#include "window/warten.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace {

// The names the open dialog tries for what the user typed: the name as
// typed, then with the default extension ".txt" unless it ends so already.
QStringList oeffnenKandidaten(const QString& getippt) {
    QStringList namen{getippt};
    if (!getippt.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        namen.append(getippt + QStringLiteral(".txt"));
    }
    return namen;
}

// After a load, how long the activation may go back and forth before it is
// checked, and how long after the load that is done at the latest
// (gibTastaturZurueck).
constexpr int kAktivierungRuhigMs = 150;
constexpr int kNachLadenWacheMs = 1000;

// Whether Qt knows no active window, or only one that has gone.
bool ohneAktivesFenster() {
    const QWindow* aktiv = QGuiApplication::focusWindow();
    return aktiv == nullptr || !aktiv->isVisible();
}

// How long the load's sentence waits for the window's activation before it
// is spoken anyway (sprichNachAktivierung).
constexpr int kAnsageSpaetestensMs = 500;

// The file a drop carries, when it is one existing local file (not a folder).
QString abgelegteDatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) {
        return {};
    }
    const QUrl adresse = daten->urls().first();
    if (!adresse.isLocalFile()) {
        return {};
    }
    const QFileInfo datei(adresse.toLocalFile());
    return datei.exists() && !datei.isDir() ? datei.filePath() : QString();
}

} // namespace

TMainForm::~TMainForm() {
    // The search's worker reads the text view's text, the load's worker
    // writes into the load: both end before either goes.
    suchArbeit_->brichAbUndWarte();
    ladeArbeit_->brichAbUndWarte();
}

// ---- Loading ----

void TMainForm::LadeDatei(const QString& dateiname) {
    starteLadung(dateiname, true);
}

void TMainForm::starteLadung(const QString& dateiname, bool hauptfensterVorn) {
    if (ladung_) {
        // One load at a time: a request from a timer, a drop or a lesson
        // window while one runs would replace the text the other brings.
        const QString name = QFileInfo(dateiname).fileName();
        sageInStatuszeile([name] {
            return tx("Es wird gerade eine Datei geladen; %1 wurde nicht geöffnet.").arg(name);
        });
        // Said again with the load's end, which would cover this word.
        if (!ladung_->abgewiesen.contains(name)) {
            ladung_->abgewiesen << name;
        }
        return;
    }
    // A popup of the command that started the load, such as the file
    // dialog's suggestion list after its name was confirmed with Enter, goes
    // first: its owner would hide it only after the key press, and the wait
    // window would open beneath it.
    for (QWidget* popup = QApplication::activePopupWidget(); popup;) {
        popup->close();
        QWidget* naechstes = QApplication::activePopupWidget();
        popup = naechstes != popup ? naechstes : nullptr;
    }
    // A search still running would report into the load; the new text
    // is searched anew.
    brichSucheAb();
    ladung_ = std::make_unique<Ladung>();
    Ladung& l = *ladung_;
    l.datei = dateiname;
    l.hauptfensterVorn = hauptfensterVorn;
    l.vorher = QApplication::activeWindow();
    // The wait window is application-modal: while it shows, the other
    // windows repaint but take no input.
    l.warten->show();

    connect(l.warten->BAbbrechen, &QPushButton::clicked, ladeArbeit_, &THintergrundarbeit::brichAb);
    connect(l.warten->BAbbrechen, &QPushButton::clicked, l.warten,
            [&l] { l.warten->BAbbrechen->setEnabled(false); });

    // The worker writes only `ergebnis` and its progress; the load lives
    // until the worker has ended (the window's destructor waits for it).
    ladeArbeit_->setzeVerzoegerung(static_cast<int>(fortschrittNach_.count()));
    ladeArbeit_->starteMit<trevalo::Progress>(
        [lade = ladeText, datei = zuPfad(dateiname), &l](trevalo::Progress& fortschritt) {
            try {
                l.ergebnis.text = lade(datei, fortschritt);
            } catch (const TextLoadCancelled&) {
                l.ergebnis.abgebrochen = true;
            } catch (const TextLoadError& fehler) {
                l.ergebnis.grund = tx(fehler.what()); // a text of the catalogue
            } catch (const std::bad_alloc&) {
                l.ergebnis.grund = tx("Für diese Datei reicht der Arbeitsspeicher nicht.");
            } catch (...) {
                // Other failures carry no German reason; the message names the file.
            }
        },
        // "Abbrechen" pressed just as the worker ended still cancels.
        [this](trevalo::Progress& fortschritt) { ladungBeendet(fortschritt.cancelled()); });
}

void TMainForm::ladungBeendet(bool abgebrochen) {
    Ladung& l = *ladung_;
    l.warten->BAbbrechen->setEnabled(false);
    // Cancelled: the previous text, kind and titles stay as they were.
    QString geladen;
    if (!l.ergebnis.abgebrochen && !abgebrochen) {
        if (l.ergebnis.text) {
            ladendeDatei = l.datei;
            uebernimmText(std::move(*l.ergebnis.text));
            geladen = meldeGeladen(l.datei, l.abgewiesen);
        } else {
            // Still under the wait window, as the designed load showed it.
            meldeLadefehler(l.datei, l.ergebnis.grund);
        }
    }
    const bool hauptfensterVorn = l.hauptfensterVorn;
    const QPointer<QWidget> vorher = l.vorher;
    // Only now: a request made while the error box was open is refused too.
    ladung_.reset();
    gibTastaturZurueck(hauptfensterVorn, vorher);
    if (!geladen.isEmpty()) {
        sprichNachAktivierung(geladen, hauptfensterVorn);
    }
    emit ladenBeendet();
}

void TMainForm::sprichNachAktivierung(const QString& satz, bool hauptfensterVorn) {
    // A screen reader presents a window's activation and its focused field
    // when they come, and what it was saying then is lost: the sentence
    // comes after them, or after a moment when no activation comes.
    if (!hauptfensterVorn || QGuiApplication::focusWindow() == windowHandle()) {
        sprichErgebnis(*this, satz);
        return;
    }
    auto* warte = new QObject(this);
    const auto sprich = [this, satz, warte] {
        sprichErgebnis(*this, satz);
        warte->deleteLater();
        warte->disconnect();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, warte, [this, sprich](QWindow* fenster) {
        if (fenster == windowHandle()) {
            sprich();
        }
    });
    QTimer::singleShot(kAnsageSpaetestensMs, warte, sprich);
}

void TMainForm::gibTastaturZurueck(bool hauptfensterVorn, const QPointer<QWidget>& vorher) {
    EdSuchwort->setFocus(Qt::OtherFocusReason);
    const QPointer<QWidget> ziel =
        hauptfensterVorn || vorher == nullptr || !vorher->isVisible() ? this : vorher.get();
    ziel->activateWindow();
    // The window manager may have activated the window while the wait
    // window was application-modal; Qt then passed that on to the wait
    // window, and the window manager, seeing the window active, says nothing
    // more. Or it grants the wait window the activation Qt asked for only
    // after that has gone, and Qt infers a deactivation a moment later.
    // Either way Qt would know no active window, and no shortcut or menu key
    // would work until a click. Once the activation has stopped changing,
    // Qt is told itself where it lacks one; only then, so that a screen
    // reader hears the activation once more at most.
    auto* wache = new QTimer(this);
    wache->setSingleShot(true);
    wache->setInterval(kAktivierungRuhigMs);
    const auto pruefe = [ziel, wache] {
        if (ziel != nullptr && ziel->isVisible() && ohneAktivesFenster()) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(ziel);
            QT_WARNING_POP
        }
        wache->deleteLater();
    };
    connect(wache, &QTimer::timeout, this, pruefe);
    connect(qApp, &QGuiApplication::focusWindowChanged, wache, [wache] { wache->start(); });
    // However long it goes back and forth.
    QTimer::singleShot(kNachLadenWacheMs, wache, pruefe);
    wache->start();
}

QString TMainForm::meldeGeladen(const QString& dateiname, const QStringList& abgewiesen) {
    const QString name = QFileInfo(dateiname).fileName();
    const std::string_view text = textfeld->text();
    const TextLook art = lookOf(text);
    long prozent = 0;
    if (art == TextLook::notText) {
        const auto beurteilt = static_cast<double>(std::min(text.size(), kLookSample));
        prozent = std::lround(100.0 * static_cast<double>(strayControls(text)) / beurteilt);
    }
    const std::int64_t zahl = format::angezeigteLaenge(text, piModus_);
    const bool pi = piModus_;
    // Made again, with the same values, when the language changes.
    const auto satz = [name, abgewiesen, art, prozent, zahl, pi] {
        QString s;
        switch (art) {
        case TextLook::empty:
            s = tx("Die Datei ist leer.");
            break;
        case TextLook::notText:
            s = tx("Die Datei sieht nicht nach Text aus: \u201E%1\u201C besteht zu %2 % aus "
                   "Steuerzeichen.")
                    .arg(name)
                    .arg(prozent);
            break;
        case TextLook::text: {
            // "pi.txt geladen: Pi mit 1.000.000 Stellen.", "brief.txt geladen: 812 Zeichen."
            const QString laenge = QString::fromStdString(format::gruppiert(zahl));
            s = pi ? tx("%1 geladen: Pi mit %2 Stellen.").arg(name, laenge)
                   : tx("%1 geladen: %2 Zeichen.").arg(name, laenge);
            break;
        }
        }
        if (!abgewiesen.isEmpty()) {
            s += tx(" Nicht geöffnet: %1.").arg(abgewiesen.join(QStringLiteral(", ")));
        }
        return s;
    };
    sageInStatuszeile(satz);
    return statusText_;
}

void TMainForm::uebernimmText(std::string text) {
    brichSucheAb();
    // Every lesson window's worker that reads the text stops first.
    emit zugang->textWirdErsetzt();
    textfeld->setText(std::move(text));
    setzePiModus(istPi(textfeld->text()));
    aktualisiereLaengenLabel();
    // The odds were those of the old text; the next search in pi mode gives
    // the new text's.
    LChance->leere();
    // A new text is searched from its beginning.
    suchStart_ = 0;
    BSuche->setText(tx("&Suchen"));
    emit zugang->textGeaendert();
}

void TMainForm::meldeLadefehler(const QString& dateiname, const QString& grund) {
    meldung(QMessageBox::Critical, tx("Fehler"),
            // The break before "nicht öffnen" is CR LF, as it always was; the catalogue
            // has it as "\n".
            tx("Konnte die Datei %1\nnicht öffnen")
                .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                .arg(dateiname),
            grund);
}

void TMainForm::MMTextoeffnenClick() {
    const int ergebnis = zeigeModal(*OpenDialog);
    // The name field's completion list is a window of its own and outlives
    // the dialog's run when Enter closed the dialog while it was open; left
    // on the screen, it would keep the keyboard from the main window.
    for (QCompleter* ergaenzung : OpenDialog->findChildren<QCompleter*>()) {
        ergaenzung->popup()->hide();
    }
    if (ergebnis != QDialog::Accepted) {
        return;
    }
    const QStringList gewaehlt = OpenDialog->selectedFiles();
    if (gewaehlt.isEmpty()) {
        return;
    }
    for (const QString& name : oeffnenKandidaten(gewaehlt.first())) {
        const QFileInfo datei(name);
        if (datei.exists() && !datei.isDir()) {
            LadeDatei(name);
            return;
        }
    }
    // Shown like a failed load; no wait window, as nothing is loaded.
    meldeLadefehler(gewaehlt.first(), tx("Die Datei gibt es nicht."));
}

// ---- Dropped files ----

void TMainForm::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (!abgelegteDatei(ereignis->mimeData()).isEmpty()) {
        ereignis->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* ereignis) {
    const QString datei = abgelegteDatei(ereignis->mimeData());
    if (datei.isEmpty()) {
        return;
    }
    ereignis->acceptProposedAction();
    // Loaded after the drop has returned, so the program the file came from
    // is not kept waiting on the load.
    QMetaObject::invokeMethod(
        this, [this, datei] { LadeDatei(datei); }, Qt::QueuedConnection);
}
