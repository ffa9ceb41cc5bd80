#pragma once
// The main window as the window tests drive it: message boxes and questions
// recorded instead of shown, modal dialogs answered at once, children found
// by their object names, and loads waited for by their end signal.

#include "window/Main.h"
#include "window/warten.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace testhilfe {

// The wait windows on the screen (or, with nurSichtbare false, not yet
// deleted).
inline int wartenfenster(bool nurSichtbare = true) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TwartenForm*>(w) && (!nurSichtbare || w->isVisible())) {
            ++n;
        }
    }
    return n;
}

inline TwartenForm* sichtbaresWartenfenster() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* warten = qobject_cast<TwartenForm*>(w); warten && w->isVisible()) {
            return warten;
        }
    }
    return nullptr;
}

struct Meldung {
    QMessageBox::Icon symbol;
    QString titel;
    QString text;
    QString info;
    bool wartenSichtbar; // a wait window was on the screen meanwhile
    bool piHaken;        // SMPi was checked meanwhile
    bool sanduhr;        // the wait cursor was set meanwhile
};

// A main window whose message boxes and questions are recorded and whose
// modal dialogs return `dialogErgebnis` after `vorDialog` has run.
struct Fenster {
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    std::vector<Meldung> meldungen;
    std::function<void(QDialog&)> vorDialog = [](QDialog&) {};
    int dialogErgebnis = QDialog::Rejected;
    std::vector<QPointer<QDialog>> dialoge;
    std::vector<QString> dialogKlassen;
    std::vector<QString> fragen; // "Titel: Text"
    bool antwort = false;

    Fenster() {
        form->meldung = [this](QMessageBox::Icon s, const QString& t, const QString& x,
                               const QString& i) {
            meldungen.push_back({s, t, x, i, wartenfenster() > 0, form->SMPi->isChecked(),
                                 QApplication::overrideCursor() != nullptr});
        };
        form->zeigeModal = [this](QDialog& d) {
            dialoge.emplace_back(&d);
            dialogKlassen.emplace_back(QString::fromLatin1(d.metaObject()->className()));
            vorDialog(d);
            if (dialogErgebnis == QDialog::Accepted) {
                d.done(QDialog::Accepted); // as the dialog's OK button does
            }
            return dialogErgebnis;
        };
        form->frage = [this](QWidget*, const QString& titel, const QString& text) {
            fragen.push_back(titel + QStringLiteral(": ") + text);
            return antwort;
        };
    }
    TMainForm* operator->() const { return form.get(); }

    template <class T = QWidget> T* kind(const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        if (!w) {
            qFatal("no child %s", name);
        }
        return w;
    }
    QString feld(const char* name) const { return kind<QLineEdit>(name)->text(); }
    QString label(const char* name) const { return kind<QLabel>(name)->text(); }
    QString knopf() const { return kind<QPushButton>("BSuche")->text(); }
    QRadioButton* radio(int i) const {
        return qobject_cast<QRadioButton*>(form->RGSuchalgorithmusKnoepfe->button(i));
    }
    void zeigeAktiv() const {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Starts a load and waits for its end; false when the window refused it
    // or it did not end in time.
    [[nodiscard]] bool lade(const QString& datei, int frist = 20000) const {
        form->LadeDatei(datei);
        return form->laedt() && warteAufLaden(frist);
    }
    // Waits for the end of the load under way, if there is one.
    [[nodiscard]] bool warteAufLaden(int frist = 20000) const {
        if (!form->laedt()) {
            return true;
        }
        QSignalSpy ende(form.get(), &TMainForm::ladenBeendet);
        return ende.wait(frist);
    }
    // Waits for the end of the search on the worker, if one runs.
    [[nodiscard]] bool warteAufSuche(int frist = 20000) const {
        if (!form->sucht()) {
            return true;
        }
        QSignalSpy ende(form.get(), &TMainForm::sucheBeendet);
        return ende.wait(frist);
    }
    void suche(const QString& wort) const {
        form->EdSuchwort->setText(wort);
        form->BSucheClick();
        QVERIFY(warteAufSuche());
    }
};

} // namespace testhilfe
