// "Schritt für Schritt": "Vorhersagen". Switched on, the window stops where
// the lesson model asks (before a shift, before Rabin-Karp's hash
// comparison); the steps forward wait until the pupil has answered. An
// answer counts once per state, an unreadable one not at all; a wrong one
// counts and lets the window go on, as a right one does. Question, verdict
// and tally come from the model; here they are only shown and said.

#include "lessons/Hauptfenster.h"
#include "lessons/Schritte.h"
#include "lessons/anzeige/zeichen.h"
#include "sprache/texte.h"
#include "textview/FeldAccessible.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString gesagt(const QString& satz) {
    return text(anzeige::gesprochen(satz.toStdString()));
}

} // namespace

// The switch sits among the buttons; the question with the answer field,
// and the verdict with the tally, in two rows above them, hidden while the
// switch is off. The question and the verdict wrap, so that the rows fit
// the narrowest screen.
QWidget* TSchritteForm::baueVorhersage() {
    CBVorhersage = new QCheckBox(tx("Vo&rhersagen"), this);
    CBVorhersage->setObjectName(QStringLiteral("CBVorhersage"));

    Vorhersagebereich = new QWidget(this);
    Vorhersagebereich->setObjectName(QStringLiteral("Vorhersagebereich"));
    LVorhersageFrage = new QLabel(Vorhersagebereich);
    LVorhersageFrage->setObjectName(QStringLiteral("LVorhersageFrage"));
    LVorhersageFrage->setTextFormat(Qt::PlainText);
    LVorhersageFrage->setWordWrap(true);
    QFont fett = LVorhersageFrage->font();
    fett.setBold(true);
    LVorhersageFrage->setFont(fett);
    EdVorhersageAntwort = new QLineEdit(Vorhersagebereich);
    EdVorhersageAntwort->setObjectName(QStringLiteral("EdVorhersageAntwort"));
    EdVorhersageAntwort->setMaxLength(20);
    EdVorhersageAntwort->setMaximumWidth(EdVorhersageAntwort->fontMetrics().averageCharWidth() *
                                         12);
    auto* lAntwort = new QLabel(tx("Ant&wort:"), Vorhersagebereich);
    lAntwort->setBuddy(EdVorhersageAntwort);
    BVorhersagePruefen = new QPushButton(tx("&Prüfen"), Vorhersagebereich);
    BVorhersagePruefen->setObjectName(QStringLiteral("BVorhersagePruefen"));
    LVorhersageErgebnis = new QLabel(Vorhersagebereich);
    LVorhersageErgebnis->setObjectName(QStringLiteral("LVorhersageErgebnis"));
    LVorhersageErgebnis->setTextFormat(Qt::PlainText);
    LVorhersageErgebnis->setWordWrap(true);
    LVorhersageStand = new QLabel(Vorhersagebereich);
    LVorhersageStand->setObjectName(QStringLiteral("LVorhersageStand"));
    LVorhersageStand->setTextFormat(Qt::PlainText);
    BVorhersageZuruecksetzen = new QPushButton(tx("Zä&hler zurücksetzen"), Vorhersagebereich);
    BVorhersageZuruecksetzen->setObjectName(QStringLiteral("BVorhersageZuruecksetzen"));

    auto* raster = new QGridLayout(Vorhersagebereich);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(LVorhersageFrage, 0, 0);
    raster->addWidget(lAntwort, 0, 1);
    raster->addWidget(EdVorhersageAntwort, 0, 2);
    raster->addWidget(BVorhersagePruefen, 0, 3);
    raster->addWidget(LVorhersageErgebnis, 1, 0);
    raster->addWidget(LVorhersageStand, 1, 1, 1, 2, Qt::AlignRight);
    raster->addWidget(BVorhersageZuruecksetzen, 1, 3);
    raster->setColumnStretch(0, 1);
    Vorhersagebereich->hide();

    connect(CBVorhersage, &QCheckBox::toggled, this, &TSchritteForm::CBVorhersageClick);
    connect(BVorhersagePruefen, &QPushButton::clicked, this,
            &TSchritteForm::BVorhersagePruefenClick);
    connect(EdVorhersageAntwort, &QLineEdit::returnPressed, this,
            &TSchritteForm::BVorhersagePruefenClick);
    connect(BVorhersageZuruecksetzen, &QPushButton::clicked, this,
            &TSchritteForm::BVorhersageZuruecksetzenClick);
    return CBVorhersage;
}

void TSchritteForm::neuerStand() {
    beantwortet_ = false;
    geprueft_.reset();
    LVorhersageErgebnis->clear();
    LVorhersageErgebnis->setAccessibleName(QString());
    LVorhersageErgebnis->setStyleSheet(QString());
    EdVorhersageAntwort->clear();
}

bool TSchritteForm::wartet() const {
    return vorhersage_ && vorhersage_->fragt() && !beantwortet_;
}

void TSchritteForm::zeigeVorhersage() {
    const bool an = CBVorhersage->isChecked();
    const bool leer = engine_ == nullptr || engine_->word().empty() || engine_->text().empty();
    if (an && !leer && !engine_->finished()) {
        vorhersage_.emplace(*engine_, haupt_.piModus());
    } else {
        vorhersage_.reset();
    }
    Vorhersagebereich->setVisible(an);
    const QString frage = vorhersage_ ? text(vorhersage_->frage()) : QString();
    LVorhersageFrage->setText(frage);
    LVorhersageFrage->setAccessibleName(frage);
    EdVorhersageAntwort->setAccessibleDescription(frage);
    EdVorhersageAntwort->setEnabled(!frage.isEmpty());
    BVorhersagePruefen->setEnabled(!frage.isEmpty());
    LVorhersageStand->setText(text(strichliste_.text()));
    LVorhersageStand->setAccessibleName(LVorhersageStand->text());
}

void TSchritteForm::CBVorhersageClick() {
    neuerStand();
    zeigeVorhersage();
    zeigeKnoepfe();
    if (wartet()) {
        EdVorhersageAntwort->setFocus(Qt::OtherFocusReason);
    }
}

// The verdict shown and said; counted once per state. An answer that could
// not be read asks again and keeps the window waiting.
void TSchritteForm::BVorhersagePruefenClick() {
    if (!vorhersage_ || !vorhersage_->fragt()) {
        return;
    }
    const std::string antwort = EdVorhersageAntwort->text().toStdString();
    const anzeige::Urteil u = vorhersage_->pruefe(antwort);
    if (u.gezaehlt && !beantwortet_) {
        strichliste_.zaehle(u);
        beantwortet_ = true;
    }
    geprueft_ = antwort;
    QStringList teile = zeigeUrteil(u);
    zeigeVorhersage();
    zeigeKnoepfe();
    if (u.gezaehlt) {
        teile << LVorhersageStand->text();
    } else {
        EdVorhersageAntwort->selectAll();
    }
    sprichErgebnis(*this, gesagt(teile.join(QStringLiteral(". "))));
}

QStringList TSchritteForm::zeigeUrteil(const anzeige::Urteil& u) {
    QStringList teile;
    for (const std::string* s : {&u.satz, &u.eintrag, &u.begruendung}) {
        if (!s->empty()) {
            teile << text(*s);
        }
    }
    LVorhersageErgebnis->setText(teile.join(QStringLiteral(" \u00B7 ")));
    LVorhersageErgebnis->setAccessibleName(gesagt(teile.join(QStringLiteral(". "))));
    LVorhersageErgebnis->setStyleSheet(!u.gezaehlt ? QString()
                                       : u.richtig ? QStringLiteral("color: #006400;")
                                                   : QStringLiteral("color: #a00000;"));
    return teile;
}

void TSchritteForm::BVorhersageZuruecksetzenClick() {
    strichliste_.zuruecksetzen();
    zeigeVorhersage();
    sprichErgebnis(*this, LVorhersageStand->text());
    if (EdVorhersageAntwort->isEnabled()) {
        EdVorhersageAntwort->setFocus(Qt::OtherFocusReason);
    }
}

// One alignment at most: each ends with a shift (the question) or the end.
void TSchritteForm::bisZurFrage() {
    while (!engine_->finished()) {
        engine_->next();
        if (anzeige::Vorhersage(*engine_, haupt_.piModus()).fragt()) {
            break;
        }
    }
}
