/*
 * Adapts the main form to the Hauptfenster interface the lesson windows use. Most reads and
 * actions are handed straight to TMainForm. Searching and loading drive the form's own handlers,
 * and the activating variants then raise the main window. The object remembers the last Suchlauf
 * reported through sucheGelaufen and drops it on textWirdErsetzt, so letzterSuchlauf never
 * describes a text that has since been replaced. Messages tied to a control appear over that
 * control's window and give it the focus back afterwards.
 */
#include "window/Zugang.h"

#include "textview/TextView.h"
#include "window/Main.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

THauptfensterZugang::THauptfensterZugang(TMainForm& form)
    : Hauptfenster(&form)
    , form_(form) {
    // The lambda keeps its own copy of the run, so the caller's Suchlauf need not outlive the
    // signal.
    connect(this, &Hauptfenster::sucheGelaufen, this,
            [this](const Suchlauf& lauf) { letzterSuchlauf_ = lauf; });
    connect(this, &Hauptfenster::textWirdErsetzt, this, [this] { letzterSuchlauf_.reset(); });
}

std::string_view THauptfensterZugang::text() const {
    return form_.textfeld->text();
}

bool THauptfensterZugang::piModus() const {
    return form_.piModus();
}

std::string THauptfensterZugang::suchwort() const {
    return form_.suchwort();
}

bool THauptfensterZugang::linearGewaehlt() const {
    return form_.linearGewaehlt();
}

std::int64_t THauptfensterZugang::suchStart() const {
    return form_.suchStart();
}

std::optional<Suchlauf> THauptfensterZugang::letzterSuchlauf() const {
    return letzterSuchlauf_;
}

// The match is shown first; raising and activating then bring the main window in front of the
// lesson window that asked.
void THauptfensterZugang::zeigeBereich(std::int64_t start, std::int64_t laenge) {
    form_.zeigeFund(start, laenge);
    form_.raise();
    form_.activateWindow();
}

void THauptfensterZugang::sucheNach(const QString& wort) {
    // This differs from sucheNachOhneAktivieren only in the raise and activation that follow the
    // search.
    sucheNachOhneAktivieren(wort);
    form_.raise();
    form_.activateWindow();
}

void THauptfensterZugang::sucheNachOhneAktivieren(const QString& wort) {
    form_.EdSuchwort->setText(wort); // resets suchStart through its change event
    // The change handler and the search click run after setText, so both act on the new word, with
    // suchStart already reset.
    form_.EdSuchwortChange();
    form_.BSucheClick();
}

void THauptfensterZugang::ladeDatei(const QString& datei) {
    form_.LadeDatei(datei);
}

void THauptfensterZugang::ladeDateiOhneAktivieren(const QString& datei) {
    form_.starteLadung(datei, false);
}

QFont THauptfensterZugang::dialogSchrift() const {
    return form_.font();
}

QFont THauptfensterZugang::textSchrift() const {
    return form_.textfeld->font();
}

void THauptfensterZugang::meldung(QWidget* anlass, QMessageBox::Icon symbol, const QString& titel,
                                  const QString& text) {
    // Without a control the form's own meldung shows the box, with an empty informative text.
    if (!anlass) {
        form_.meldung(symbol, titel, text, QString());
        return;
    }
    // Over the lesson window, through the main window's seam for modal
    // dialogs; the control may be gone when the box closes (its window
    // closed meanwhile).
    const QPointer<QWidget> feld = anlass;
    // The box is parented to the control's top-level window and freed by the unique_ptr once the
    // modal display returns.
    const std::unique_ptr<QMessageBox> box =
        neueMeldung(anlass->window(), symbol, titel, text, QString());
    form_.zeigeModal(*box);
    // The QPointer turns null if the control was deleted while the box was open; a hidden control
    // gets no focus back.
    if (feld && feld->isVisible()) {
        feld->window()->activateWindow();
        feld->setFocus(Qt::OtherFocusReason);
    }
}

QString THauptfensterZugang::speicherOrt(QWidget* eltern, const QString& titel,
                                         const QString& vorschlag, const QString& filter) {
    return form_.speicherOrt(eltern, titel, vorschlag, filter);
}

bool THauptfensterZugang::frage(QWidget* eltern, const QString& titel, const QString& text) {
    return form_.frage(eltern, titel, text);
}
