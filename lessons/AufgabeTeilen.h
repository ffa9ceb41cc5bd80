#pragma once
// "Aufgabe teilen": the task link of a lesson's state on the browser
// edition's address, and its QR code for the projector, so that pupils open
// the same task on their own devices.

#include "lessons/anzeige/aufgabe.h"
#include "lessons/anzeige/qrcode.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

// The code drawn black on white whatever the colour scheme, with its light
// margin, `modulPixel` pixels per module.
QImage qrBild(const anzeige::QrCode& code, int modulPixel);

// A QR code as large as its place allows, in whole pixels per module so that
// its edges stay sharp on a projector.
class TQrBild : public QWidget {
    Q_OBJECT
public:
    explicit TQrBild(QWidget* parent = nullptr);
    // Shows the code of `text`; false (and nothing drawn) when no QR code
    // holds it. An empty text shows nothing.
    bool zeige(std::string_view text);
    const std::optional<anzeige::QrCode>& code() const { return code_; }
    // The pixels per module at the widget's size.
    int modulPixel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return breite; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::optional<anzeige::QrCode> code_;
};

class TAufgabeTeilenDialog : public QDialog {
    Q_OBJECT
public:
    // `aufgabe`: the state to share; `textFehler`: why the loaded text is not
    // in it (empty when it is); `herkunft`: whose state it is ("dem
    // Hauptfenster"). The address comes from the settings and goes back into
    // them at each change.
    TAufgabeTeilenDialog(anzeige::Aufgabe aufgabe, const QString& textFehler,
                         const QString& herkunft, QWidget* parent = nullptr);

    QLabel* LHinweis; // what to enter as the address
    QLabel* LAdresse;
    QLineEdit* EdAdresse;
    QLabel* LHerkunft;   // whose state the link holds
    QLabel* LTextFehler; // why the text is not in the link; hidden when it is
    QLabel* LLink;
    QLineEdit* EdLink; // read-only
    QPushButton* BKopieren;
    QLabel* LKopiert; // says that the link is on the clipboard
    TQrBild* QRBild;
    QLabel* LQrHinweis; // why there is no QR code; hidden while there is one
    QPushButton* BSchliessen;

    const anzeige::Aufgabe& aufgabe() const { return aufgabe_; }
    void BKopierenClick();

    // The settings key of the address.
    static QString adresseSchluessel();

private:
    void zeigeLink();

    anzeige::Aufgabe aufgabe_;
};
