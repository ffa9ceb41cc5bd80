/*
 * Builds the worksheet dialog and turns its fields into sheets. Every field change calls
 * zeigeVorschau, which shows, hides or greys out the fields that matter and describes in LVorschau
 * what the sheet or the set of variants will hold. wunsch() gathers the fields into one request,
 * and blatt() and blaetter() build sheets from it. The save and print buttons first check the
 * input with pruefe(), then hand blaetter(), art() and the seed to arbeitsblattPdf or
 * druckeArbeitsblaetter. Each combo box's index is read back as a position in the list it was
 * filled from, so item order here matters.
 */
#include "lessons/ArbeitsblattDialog.h"

#include "lessons/ArbeitsblattDruck.h"
#include "lessons/Hauptfenster.h"
#include "sprache/texte.h"
#include "text/cp1252.h"
#include "text/unicode.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Decodes Windows-1252 bytes for a one-line edit field.
QString alsText(const std::string& cp1252) {
    QString s = QString::fromStdU16String(cp1252ToUtf16(cp1252));
    // One line: a line break counts as one space on the worksheet.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Hands the field's UTF-16 code units to utf16ToText, giving the std::string form that the
// worksheet functions take.
std::string alsBytes(const QString& s) {
    return utf16ToText(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), s.size()));
}

// The translated warning for a variant count that yields no sheets, shared by the preview and
// pruefe().
QString keineVarianten() {
    const std::string_view s = format::uebersetzt(kBlattKeineVarianten);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// One worksheet with no variants: the set form with seed 0.
QByteArray arbeitsblattPdf(const Arbeitsblatt& blatt, const QFont& schrift) {
    return arbeitsblattPdf(std::vector<Arbeitsblatt>{blatt}, BlattArt::arbeitsblatt, 0, schrift);
}

QByteArray arbeitsblattPdf(const std::vector<Arbeitsblatt>& blaetter, BlattArt art,
                           std::uint64_t saat, const QFont& schrift) {
    // No sheets gives an empty result, which BPdfClick reports as a write failure.
    if (blaetter.empty()) {
        return {};
    }
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // The PDF's title is that of the first sheet's page.
        pdf.setTitle(QString::fromUtf8(blattSeite(blaetter[0], art, false).titel));
        pdf.setCreator(QStringLiteral("Trevalo"));
        if (!druckeArbeitsblaetter(pdf, blaetter, art, saat, schrift)) {
            // A failed drawing gives an empty array rather than a partial PDF.
            return {};
        }
    }
    return puffer.data();
}

TArbeitsblattDialog::TArbeitsblattDialog(Hauptfenster& haupt, search::Algorithm algorithmus,
                                         std::string text, std::string wort, std::uint64_t modul,
                                         QWidget* parent)
    : QDialog(parent)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("ArbeitsblattDialog"));
    setWindowTitle(tx("Arbeitsblatt erstellen"));
    setFont(haupt_.dialogSchrift());

    CBBlattArt = new QComboBox(this);
    CBBlattArt->setObjectName(QStringLiteral("CBBlattArt"));
    CBBlattArt->addItems({tx("Arbeitsblatt"), tx("Vorhersage")});
    CBAlgorithmus = new QComboBox(this);
    CBAlgorithmus->setObjectName(QStringLiteral("CBAlgorithmus"));
    // Items are added in allAlgorithms() order, so wunsch() and zeigeVorschau read the current
    // index straight back as an index into that list. If no entry matches `algorithmus`, the first
    // stays selected.
    for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
        CBAlgorithmus->addItem(QString::fromUtf8(format::verfahrenName(a.algorithm)));
        if (a.algorithm == algorithmus) {
            CBAlgorithmus->setCurrentIndex(CBAlgorithmus->count() - 1);
        }
    }
    // The text is cut to kMaxBlattText characters after its line breaks have become spaces.
    EdText = new QLineEdit(alsText(text).left(static_cast<int>(kMaxBlattText)), this);
    EdText->setObjectName(QStringLiteral("EdText"));
    EdText->setMaxLength(static_cast<int>(kMaxBlattText));
    EdWort = new QLineEdit(alsText(wort), this);
    EdWort->setObjectName(QStringLiteral("EdWort"));
    // Setting the maximum length also shortens a longer word that is already in the field.
    EdWort->setMaxLength(static_cast<int>(kMaxBlattText));
    SEModul = new QSpinBox(this);
    SEModul->setObjectName(QStringLiteral("SEModul"));
    // QSpinBox clamps `modul` into 1..kMaxModulus.
    SEModul->setRange(1, static_cast<int>(search::kMaxModulus));
    SEModul->setValue(static_cast<int>(modul));
    SEVarianten = new QSpinBox(this);
    SEVarianten->setObjectName(QStringLiteral("SEVarianten"));
    SEVarianten->setRange(1, kMaxVarianten);
    SEVarianten->setValue(1);
    SESaat = new QSpinBox(this);
    SESaat->setObjectName(QStringLiteral("SESaat"));
    // The range matches bounded(1, 1000000) below, whose upper bound is exclusive, so every drawn
    // seed is a valid value (1..999999).
    SESaat->setRange(1, 999999);
    // Another set each time the dialog opens; the seed on the pages brings a
    // set back.
    SESaat->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, 1000000)));
    BNeueSaat = new QPushButton(tx("&Neue Saat"), this);
    BNeueSaat->setObjectName(QStringLiteral("BNeueSaat"));
    CBQuelle = new QComboBox(this);
    CBQuelle->setObjectName(QStringLiteral("CBQuelle"));
    CBQuelle->addItems({tx("Zufallsziffern"), tx("Stellen des geladenen Textes")});
    LVorschau = new QLabel(this);
    LVorschau->setObjectName(QStringLiteral("LVorschau"));
    LVorschau->setWordWrap(true);
    LVorschau->setTextFormat(Qt::PlainText);

    auto* formular = new QFormLayout;
    formular->addRow(tx("A&rt:"), CBBlattArt);
    formular->addRow(tx("&Algorithmus:"), CBAlgorithmus);
    formular->addRow(tx("&Text (höchstens 60 Zeichen):"), EdText);
    formular->addRow(tx("&Wort:"), EdWort);
    // The modulus and source labels are kept as members so that zeigeVorschau can hide or grey
    // them out together with their fields.
    lModul_ = new QLabel(tx("Modul &q:"), this);
    lModul_->setBuddy(SEModul);
    formular->addRow(lModul_, SEModul);
    formular->addRow(tx("&Varianten:"), SEVarianten);
    auto* saat = new QHBoxLayout;
    saat->addWidget(SESaat, 1);
    saat->addWidget(BNeueSaat);
    auto* lSaat = new QLabel(tx("&Saat:"), this);
    lSaat->setBuddy(SESaat);
    formular->addRow(lSaat, saat);
    lQuelle_ = new QLabel(tx("Q&uelle:"), this);
    lQuelle_->setBuddy(CBQuelle);
    formular->addRow(lQuelle_, CBQuelle);

    BPdf = new QPushButton(tx("Als &PDF speichern\u2026"), this);
    BPdf->setObjectName(QStringLiteral("BPdf"));
    BDrucken = new QPushButton(tx("&Drucken\u2026"), this);
    BDrucken->setObjectName(QStringLiteral("BDrucken"));
    BSchliessen = new QPushButton(tx("Schl&ießen"), this);
    BSchliessen->setObjectName(QStringLiteral("BSchliessen"));
    auto* tasten = new QHBoxLayout;
    tasten->addStretch(1);
    tasten->addWidget(BPdf);
    tasten->addWidget(BDrucken);
    tasten->addWidget(BSchliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(LVorschau);
    spalte->addLayout(tasten);

    connect(BPdf, &QPushButton::clicked, this, &TArbeitsblattDialog::BPdfClick);
    connect(BDrucken, &QPushButton::clicked, this, &TArbeitsblattDialog::BDruckenClick);
    // Every input below is wired to zeigeVorschau, so the preview and the field states always
    // follow the current values.
    connect(BSchliessen, &QPushButton::clicked, this, &QDialog::close);
    connect(CBAlgorithmus, &QComboBox::currentIndexChanged, this,
            &TArbeitsblattDialog::zeigeVorschau);
    connect(EdText, &QLineEdit::textChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(EdWort, &QLineEdit::textChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(SEModul, &QSpinBox::valueChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(SEVarianten, &QSpinBox::valueChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(SESaat, &QSpinBox::valueChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(CBQuelle, &QComboBox::currentIndexChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(CBBlattArt, &QComboBox::currentIndexChanged, this, &TArbeitsblattDialog::zeigeVorschau);
    connect(BNeueSaat, &QPushButton::clicked, this, [this] {
        const int alt = SESaat->value();
        int neu = alt;
        // Draws again until the value differs, so a click always changes the seed and valueChanged
        // refreshes the preview.
        while (neu == alt) {
            neu = static_cast<int>(QRandomGenerator::global()->bounded(1, 1000000));
        }
        SESaat->setValue(neu);
    });
    // Sets the initial visibility and enabled states and the first preview text.
    zeigeVorschau();
}

void TArbeitsblattDialog::changeEvent(QEvent* ereignis) {
    QDialog::changeEvent(ereignis);
    // Only the preview is rebuilt here; it holds numbers inserted into a translated sentence.
    if (ereignis->type() == QEvent::LanguageChange) {
        zeigeVorschau();
    }
}

Arbeitsblatt TArbeitsblattDialog::blatt() const {
    const BlattSatzWunsch w = wunsch();
    // Uses only the algorithm, text, word and modulus; the variant count, seed and source are
    // ignored.
    return arbeitsblattFuer(w.verfahren, w.text, w.wort, w.modul);
}

BlattSatzWunsch TArbeitsblattDialog::wunsch() const {
    // currentIndex() is -1 for an empty combo box; clamping to 0 keeps the index into
    // allAlgorithms() valid.
    const auto i = static_cast<std::size_t>(std::max(CBAlgorithmus->currentIndex(), 0));
    BlattSatzWunsch w;
    w.verfahren = search::allAlgorithms()[i].algorithm;
    w.text = alsBytes(EdText->text());
    w.wort = alsBytes(EdWort->text());
    w.modul = static_cast<std::uint64_t>(SEModul->value());
    w.anzahl = SEVarianten->value();
    w.saat = static_cast<std::uint64_t>(SESaat->value());
    // Index 1 is "Stellen des geladenen Textes", matching the item order in the constructor.
    w.quelle = CBQuelle->currentIndex() == 1 ? VariantenQuelle::textstellen
                                             : VariantenQuelle::zufallsziffern;
    if (w.quelle == VariantenQuelle::textstellen) {
        // The main window's loaded text is copied only when its passages are the source.
        w.quellText = std::string(haupt_.text());
    }
    return w;
}

std::vector<Arbeitsblatt> TArbeitsblattDialog::blaetter() const {
    return arbeitsblattSatz(wunsch());
}

BlattArt TArbeitsblattDialog::art() const {
    // Index 1 is "Vorhersage"; any other index prints worksheets.
    return CBBlattArt->currentIndex() == 1 ? BlattArt::vorhersage : BlattArt::arbeitsblatt;
}

void TArbeitsblattDialog::zeigeVorschau() {
    const auto i = static_cast<std::size_t>(std::max(CBAlgorithmus->currentIndex(), 0));
    const bool rabinKarp = search::allAlgorithms()[i].algorithm == search::Algorithm::rabinKarp;
    // The modulus matters only for Rabin-Karp, so it is hidden for every other algorithm.
    SEModul->setVisible(rabinKarp);
    lModul_->setVisible(rabinKarp);
    // With one variant the sheet is fixed by the fields, so the seed, the new-seed button and the
    // source do nothing and are greyed out.
    const bool varianten = SEVarianten->value() > 1;
    SESaat->setEnabled(varianten);
    BNeueSaat->setEnabled(varianten);
    CBQuelle->setEnabled(varianten);
    lQuelle_->setEnabled(varianten);
    if (EdText->text().isEmpty() || EdWort->text().isEmpty()) {
        const std::string_view ohne = format::uebersetzt(kBlattOhneEingabe);
        LVorschau->setText(QString::fromUtf8(ohne.data(), static_cast<qsizetype>(ohne.size())));
        return;
    }
    if (varianten) {
        // The whole set is built on each field change, to report its real sizes.
        const std::vector<Arbeitsblatt> alle = blaetter();
        if (alle.empty()) {
            LVorschau->setText(keineVarianten());
            return;
        }
        // Finds the smallest and largest number of rows among the variants. For example, sheets
        // with 5, 8 and 6 rows are reported as "je 5 bis 8".
        std::size_t wenigste = SIZE_MAX;
        std::size_t meiste = 0;
        for (const Arbeitsblatt& b : alle) {
            wenigste = std::min(wenigste, b.zeilen.size());
            meiste = std::max(meiste, b.zeilen.size());
        }
        LVorschau->setText(tx("%1 Varianten mit Texten aus %2 Zeichen und Wörtern aus %3 Zeichen, "
                              "je %4 bis %5 Ausrichtungen; erst alle Blätter für die Klasse, "
                              "dann alle Lösungen.")
                               .arg(alle.size())
                               .arg(alle[0].text.size())
                               .arg(alle[0].wort.size())
                               .arg(wenigste)
                               .arg(meiste));
        return;
    }
    const Arbeitsblatt b = blatt();
    LVorschau->setText(
        tx("Das Blatt zeigt %1 Ausrichtungen; %2 mit %3 Vergleichen.")
            .arg(b.zeilen.size())
            .arg(b.ergebnis > 0 ? tx("Treffer an Position %1").arg(b.ergebnis) : tx("kein Treffer"))
            .arg(b.vergleiche));
}

bool TArbeitsblattDialog::pruefe() {
    if (!EdText->text().isEmpty() && !EdWort->text().isEmpty()) {
        // Both fields are filled, but more than one variant that yields no sheet at all is
        // refused, with the warning placed at SEVarianten.
        if (SEVarianten->value() > 1 && blaetter().empty()) {
            haupt_.meldung(SEVarianten, QMessageBox::Warning, tx("Warnung"), keineVarianten());
            return false;
        }
        return true;
    }
    // When both fields are empty, the warning points at the text field.
    QLineEdit* leer = EdText->text().isEmpty() ? EdText : EdWort;
    haupt_.meldung(leer, QMessageBox::Warning, tx("Warnung"),
                   tx("Für ein Arbeitsblatt braucht es einen Text und ein Wort."));
    return false;
}

void TArbeitsblattDialog::BPdfClick() {
    if (!pruefe()) {
        return;
    }
    QString datei =
        haupt_.speicherOrt(this, tx("Arbeitsblatt speichern"), QStringLiteral("arbeitsblatt.pdf"),
                           tx("PDF-Dateien (*.pdf)"));
    // An empty name means the save dialog was cancelled.
    if (datei.isEmpty()) {
        return;
    }
    // The test ignores case, so "Blatt.PDF" keeps its name and "Blatt" becomes "Blatt.pdf".
    if (!datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        datei += QStringLiteral(".pdf");
    }
    const QByteArray pdf = arbeitsblattPdf(
        blaetter(), art(), static_cast<std::uint64_t>(SESaat->value()), haupt_.dialogSchrift());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failure
    // leaves an existing file as it was.
    QSaveFile f(datei);
    if (pdf.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() ||
        !f.commit()) {
        haupt_.meldung(BPdf, QMessageBox::Critical, tx("Fehler"),
                       tx("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(datei), f.errorString()));
    }
}

void TArbeitsblattDialog::BDruckenClick() {
    if (!pruefe()) {
        return;
    }
    // Printing starts only after the print dialog is accepted; cancelling it returns without a
    // message.
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(tx("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!druckeArbeitsblaetter(drucker, blaetter(), art(),
                               static_cast<std::uint64_t>(SESaat->value()),
                               haupt_.dialogSchrift())) {
        haupt_.meldung(BDrucken, QMessageBox::Critical, tx("Fehler"),
                       tx("Das Arbeitsblatt konnte nicht gedruckt werden."));
    }
}
