/*
 * Builds the dialog that shares a task as a link and as a QR code, plus the widget that draws that
 * code. qrBild and TQrBild both draw through maleCode, which paints the code and its light margin
 * as one white square and then fills each dark module. The dialog loads the stored address from
 * QSettings before connecting the address field, so loading does not write it back. From then on,
 * each edit saves the trimmed address and calls zeigeLink, which rebuilds the link, hands it to
 * TQrBild and shows LQrHinweis when no QR code holds it.
 */
#include "lessons/AufgabeTeilen.h"

#include "lessons/anzeige/teilen.h"
#include "sprache/texte.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <string>
#include <utility>

namespace {

template <class W> W* benannt(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* neuerSatz(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* label = benannt(new QLabel(text, eltern), name);
    label->setWordWrap(true);
    return label;
}

// Side length in modules, counting the light margin on both sides: a 21-module code gets 21 plus
// twice anzeige::kQrRuhezone.
int mitRand(const anzeige::QrCode& code) {
    return code.seite + 2 * anzeige::kQrRuhezone;
}

// The white square comes first so that the margin and light modules stay white on any widget
// background; dark modules are offset by the margin from `ecke`.
void maleCode(QPainter& maler, const anzeige::QrCode& code, QPoint ecke, int modulPixel) {
    const int seite = mitRand(code) * modulPixel;
    maler.fillRect(QRect(ecke, QSize(seite, seite)), Qt::white);
    const QPoint erstes = ecke + QPoint(anzeige::kQrRuhezone, anzeige::kQrRuhezone) * modulPixel;
    for (int y = 0; y < code.seite; ++y) {
        for (int x = 0; x < code.seite; ++x) {
            if (code.istDunkel(x, y)) {
                maler.fillRect(erstes.x() + x * modulPixel, erstes.y() + y * modulPixel, modulPixel,
                               modulPixel, Qt::black);
            }
        }
    }
}

} // namespace

// The image is exactly as large as the code with its margin, and maleCode paints every pixel of
// it.
QImage qrBild(const anzeige::QrCode& code, int modulPixel) {
    const int seite = mitRand(code) * modulPixel;
    QImage bild(seite, seite, QImage::Format_RGB32);
    QPainter maler(&bild);
    maleCode(maler, code, QPoint(0, 0), modulPixel);
    return bild;
}

TQrBild::TQrBild(QWidget* parent)
    : QWidget(parent) {
    QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

// code_ is replaced even when no code can be made, so an old code never stays visible.
// updateGeometry is needed because both size hints depend on the code's size.
bool TQrBild::zeige(std::string_view text) {
    code_ = anzeige::qrCode(text);
    updateGeometry();
    update();
    // An empty text counts as success, so the dialog shows no too-long hint before an address is
    // entered.
    return code_.has_value() || text.empty();
}

int TQrBild::modulPixel() const {
    if (!code_) {
        return 0;
    }
    // Integer division keeps modules whole and sharp. For a 400×300 widget and a code of 29
    // modules with margin: 300 / 29 = 10 pixels per module. The minimum of 1 keeps a tiny widget
    // from drawing nothing.
    return std::max(1, std::min(width(), height()) / mitRand(*code_));
}

QSize TQrBild::sizeHint() const {
    // Six pixels per module read well from afar; within what a screen shows
    // beside the dialog's lines.
    const int seite = code_ ? std::clamp(mitRand(*code_) * 6, 360, 640) : 360;
    return {seite, seite};
}

QSize TQrBild::minimumSizeHint() const {
    // Two pixels per module at least: a phone reads that from the screen.
    const int seite = code_ ? std::max(mitRand(*code_) * 2, 120) : 120;
    return {seite, seite};
}

void TQrBild::paintEvent(QPaintEvent*) {
    if (!code_) {
        return;
    }
    QPainter maler(this);
    const int pixel = modulPixel();
    const int seite = mitRand(*code_) * pixel;
    // The pixels left over by the integer division in modulPixel are split between both sides, so
    // the code stays centred.
    maleCode(maler, *code_, QPoint((width() - seite) / 2, (height() - seite) / 2), pixel);
}

TAufgabeTeilenDialog::TAufgabeTeilenDialog(anzeige::Aufgabe aufgabe, const QString& textFehler,
                                           const QString& herkunft, QWidget* parent)
    : QDialog(parent)
    , aufgabe_(std::move(aufgabe)) {
    setObjectName(QStringLiteral("AufgabeTeilenDialog"));
    setWindowTitle(tx("Aufgabe teilen"));

    LHinweis =
        neuerSatz(this, "LHinweis",
                  tx("Tragen Sie einmal die Adresse ein, unter der die Browser-Ausgabe von "
                     "Trevalo für die Klasse liegt: eine Webadresse, \u201Etrevalo.html\u201C "
                     "auf einem gemeinsamen Laufwerk oder einen file://-Pfad. Trevalo merkt "
                     "sie sich."));
    LAdresse = benannt(new QLabel(tx("&Adresse der Browser-Ausgabe:"), this), "LAdresse");
    EdAdresse = benannt(new QLineEdit(this), "EdAdresse");
    EdAdresse->setPlaceholderText(tx("z. B. https://schule.example/trevalo.html oder "
                                     "file:///S:/Trevalo/trevalo.html"));
    EdAdresse->setAccessibleName(tx("Adresse der Browser-Ausgabe"));
    // LHinweis must exist before this line, because its sentence doubles as the field's
    // description for screen readers.
    EdAdresse->setAccessibleDescription(LHinweis->text());
    EdAdresse->setClearButtonEnabled(true);
    LAdresse->setBuddy(EdAdresse);

    LHerkunft =
        neuerSatz(this, "LHerkunft", tx("Der Link enthält die Aufgabe aus %1.").arg(herkunft));
    LTextFehler = neuerSatz(this, "LTextFehler");
    // The error sentence gets its suffix only when there is an error; an empty label is hidden
    // rather than left as a blank row.
    if (!textFehler.isEmpty()) {
        LTextFehler->setText(textFehler + tx(" Der Link öffnet die Aufgabe deshalb mit Pi."));
    }
    LTextFehler->setVisible(!textFehler.isEmpty());

    LLink = benannt(new QLabel(tx("&Link:"), this), "LLink");
    EdLink = benannt(new QLineEdit(this), "EdLink");
    EdLink->setReadOnly(true);
    EdLink->setPlaceholderText(tx("Erst die Adresse der Browser-Ausgabe eintragen"));
    EdLink->setAccessibleName(tx("Link der Aufgabe"));
    EdLink->setAccessibleDescription(
        tx("Öffnet die Aufgabe in der Browser-Ausgabe; mit Kopieren in die "
           "Zwischenablage"));
    LLink->setBuddy(EdLink);
    BKopieren = benannt(new QPushButton(tx("&Kopieren"), this), "BKopieren");
    BKopieren->setAccessibleName(tx("Link kopieren"));
    BKopieren->setAccessibleDescription(tx("Legt den Link in die Zwischenablage"));
    // As the default button, Kopieren responds to Enter in the dialog.
    BKopieren->setDefault(true);
    LKopiert = neuerSatz(this, "LKopiert");

    QRBild = benannt(new TQrBild(this), "QRBild");
    QRBild->setAccessibleName(tx("QR-Code des Links"));
    QRBild->setAccessibleDescription(
        tx("Mit der Kamera eines Tablets oder Telefons lesen: öffnet denselben Link"));
    LQrHinweis = neuerSatz(this, "LQrHinweis");
    LQrHinweis->setVisible(false);

    auto* knoepfe = benannt(new QDialogButtonBox(QDialogButtonBox::Close, this), "Knoepfe");
    // QDialogButtonBox creates the Close button itself; it is fetched here to name and relabel it.
    BSchliessen = benannt(knoepfe->button(QDialogButtonBox::Close), "BSchliessen");
    BSchliessen->setText(tx("Schließen"));
    BSchliessen->setAccessibleDescription(tx("Schließt das Fenster"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* raster = new QGridLayout(this);
    raster->addWidget(LHinweis, 0, 0, 1, 3);
    raster->addWidget(LAdresse, 1, 0);
    raster->addWidget(EdAdresse, 1, 1, 1, 2);
    raster->addWidget(LHerkunft, 2, 0, 1, 3);
    raster->addWidget(LTextFehler, 3, 0, 1, 3);
    raster->addWidget(LLink, 4, 0);
    raster->addWidget(EdLink, 4, 1);
    raster->addWidget(BKopieren, 4, 2);
    raster->addWidget(LKopiert, 5, 0, 1, 3);
    raster->addWidget(QRBild, 6, 0, 1, 3);
    raster->addWidget(LQrHinweis, 7, 0, 1, 3);
    raster->addWidget(knoepfe, 8, 0, 1, 3);
    // Only the QR row grows with the window, so extra height goes to the code.
    raster->setRowStretch(6, 1);
    raster->setColumnStretch(1, 1);

    setTabOrder(EdAdresse, EdLink);
    setTabOrder(EdLink, BKopieren);
    setTabOrder(BKopieren, BSchliessen);

    // The stored address is set before the textChanged connection below, so this does not trigger
    // a save or a second zeigeLink.
    const QSettings einstellungen(QStringLiteral("trevalo"), QStringLiteral("trevalo"));
    EdAdresse->setText(einstellungen.value(adresseSchluessel()).toString());
    connect(EdAdresse, &QLineEdit::textChanged, this, [this](const QString& adresse) {
        QSettings(QStringLiteral("trevalo"), QStringLiteral("trevalo"))
            .setValue(adresseSchluessel(), adresse.trimmed());
        zeigeLink();
    });
    connect(BKopieren, &QPushButton::clicked, this, &TAufgabeTeilenDialog::BKopierenClick);
    // This call fills the link and the code for the address just loaded. Focus then goes to the
    // address field if it is empty, otherwise to Kopieren.
    zeigeLink();
    (EdAdresse->text().isEmpty() ? static_cast<QWidget*>(EdAdresse) : BKopieren)->setFocus();

    // Large on the screen it opens on, within it.
    QSize groesse = sizeHint();
    // Uses the parent's screen when there is one, otherwise the dialog's own. The size is limited
    // to nine tenths of the available area.
    if (const QScreen* schirm = parent != nullptr ? parent->screen() : screen()) {
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    }
    resize(groesse);
}

QString TAufgabeTeilenDialog::adresseSchluessel() {
    return QStringLiteral("teilen/adresse");
}

void TAufgabeTeilenDialog::zeigeLink() {
    // Any earlier "copied" note is cleared, since the link it referred to may have changed.
    LKopiert->clear();
    const std::string adresse = EdAdresse->text().trimmed().toStdString();
    // A link without the page's address opens nothing.
    const std::string link =
        adresse.empty() ? std::string() : anzeige::aufgabenLink(adresse, aufgabe_);
    EdLink->setText(QString::fromStdString(link));
    // Shows the start of the link (scheme and host) rather than its tail.
    EdLink->setCursorPosition(0);
    BKopieren->setEnabled(!link.empty());
    // With an empty link, zeige returns true and draws nothing, so only a non-empty link that is
    // too long shows the hint.
    const bool passt = QRBild->zeige(link);
    LQrHinweis->setText(passt ? QString()
                              : tx("Der Link ist zu lang für einen QR-Code; "
                                   "kopieren Sie ihn stattdessen."));
    LQrHinweis->setVisible(!passt);
}

void TAufgabeTeilenDialog::BKopierenClick() {
    QApplication::clipboard()->setText(EdLink->text());
    LKopiert->setText(tx("Der Link ist in der Zwischenablage."));
    // A NameChanged event on LKopiert makes screen readers announce the new sentence without
    // moving focus.
    QAccessibleEvent gesagt(LKopiert, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&gesagt);
}
