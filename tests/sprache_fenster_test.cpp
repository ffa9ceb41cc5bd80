// Every window and dialog of the program in English: each text a user reads
// (titles, labels, buttons, menus, tooltips, accessible names, headers, combo
// items, tabs, chart captions, the status bar, message boxes) is walked and
// checked for German words. And the main window follows "Ansicht → Sprache"
// at once: to English and back to exactly the German it showed before.

#include "format/sprache.h"
#include "help/Info.h"
#include "help/liesmich.h"
#include "lessons/ArbeitsblattDialog.h"
#include "lessons/Schritte.h"
#include "sprache/fensteruebersetzer.h"
#include "sprache/spracheinstellung.h"
#include "support/fenster.h"
#include "textview/TextView.h"
#include "window/warten.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <map>

namespace {

// Whole words that give a German text away. Umlauts count as letters.
const QRegularExpression& deutscheWoerter() {
    static const QRegularExpression muster(
        QStringLiteral("\\b(Suche|Suchwort|Schritt|Stellen|Vergleiche|gefunden|Zeichen|"
                       "Verschiebung|Ausrichtung|Ansicht|Datei|Hilfe|Beenden|Abbrechen|"
                       "Schließen|öffnen|Wörter|Länge|und|der|die|das|mit|nicht)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return muster;
}

// The German words in `text`, mnemonics removed ("&Datei" is "Datei") and
// markup left out.
QStringList deutschIn(QString text) {
    text.remove(QStringLiteral("trevalo-suche")); // the command-line program's name
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QStringList woerter;
    auto treffer = deutscheWoerter().globalMatch(text);
    while (treffer.hasNext()) {
        woerter << treffer.next().captured(1);
    }
    return woerter;
}

// Every text a user reads in `fenster`, by where it is: "widget/what".
using Texte = std::map<QString, QString>;

void merke(Texte& texte, const QString& wo, const QString& text) {
    if (!text.isEmpty()) {
        texte[wo] = text;
    }
}

void aktionsTexte(Texte& texte, const QString& wo, const QAction* a) {
    const QString name =
        wo + QLatin1Char('/') + (a->objectName().isEmpty() ? a->text() : a->objectName());
    merke(texte, name + QStringLiteral(":text"), a->text());
    // The tooltip Qt makes of the text when none is set says nothing new.
    QString ohneKuerzel = a->text();
    ohneKuerzel.remove(QLatin1Char('&'));
    if (a->toolTip() != ohneKuerzel) {
        merke(texte, name + QStringLiteral(":toolTip"), a->toolTip());
    }
    merke(texte, name + QStringLiteral(":statusTip"), a->statusTip());
    merke(texte, name + QStringLiteral(":whatsThis"), a->whatsThis());
}

void modellKoepfe(Texte& texte, const QString& wo, const QAbstractItemView* sicht) {
    const QAbstractItemModel* m = sicht->model();
    if (m == nullptr) {
        return;
    }
    for (const auto& [richtung, anzahl] :
         {std::pair{Qt::Horizontal, m->columnCount()}, std::pair{Qt::Vertical, m->rowCount()}}) {
        for (int i = 0; i < std::min(anzahl, 50); ++i) {
            for (const int rolle : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                merke(texte,
                      QStringLiteral("%1:header%2.%3.%4")
                          .arg(wo)
                          .arg(richtung == Qt::Horizontal ? 'H' : 'V')
                          .arg(i)
                          .arg(rolle),
                      m->headerData(i, richtung, rolle).toString());
            }
        }
    }
}

void widgetTexte(Texte& texte, QWidget* w, const QString& wo) {
    if (w->isWindow()) {
        merke(texte, wo + QStringLiteral(":windowTitle"), w->windowTitle());
    }
    merke(texte, wo + QStringLiteral(":toolTip"), w->toolTip());
    merke(texte, wo + QStringLiteral(":statusTip"), w->statusTip());
    merke(texte, wo + QStringLiteral(":whatsThis"), w->whatsThis());
    merke(texte, wo + QStringLiteral(":accessibleName"), w->accessibleName());
    merke(texte, wo + QStringLiteral(":accessibleDescription"), w->accessibleDescription());
    if (qobject_cast<TextView*>(w) != nullptr) {
        return; // its content is the loaded text
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        merke(texte, wo + QStringLiteral(":text"), l->text());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        merke(texte, wo + QStringLiteral(":text"), b->text());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        merke(texte, wo + QStringLiteral(":placeholder"), e->placeholderText());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        merke(texte, wo + QStringLiteral(":title"), g->title());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            merke(texte, wo + QStringLiteral(":item%1").arg(i), c->itemText(i));
        }
    } else if (auto* m = qobject_cast<QMenu*>(w)) {
        merke(texte, wo + QStringLiteral(":title"), m->title());
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            merke(texte, wo + QStringLiteral(":tab%1").arg(i), t->tabText(i));
            merke(texte, wo + QStringLiteral(":tabToolTip%1").arg(i), t->tabToolTip(i));
        }
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        merke(texte, wo + QStringLiteral(":specialValue"), s->specialValueText());
        if (auto* sb = qobject_cast<QSpinBox*>(w)) {
            merke(texte, wo + QStringLiteral(":prefix"), sb->prefix());
            merke(texte, wo + QStringLiteral(":suffix"), sb->suffix());
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        merke(texte, wo + QStringLiteral(":placeholder"), p->placeholderText());
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        merke(texte, wo + QStringLiteral(":placeholder"), te->placeholderText());
    } else if (auto* sb = qobject_cast<QStatusBar*>(w)) {
        merke(texte, wo + QStringLiteral(":message"), sb->currentMessage());
    } else if (auto* cv = qobject_cast<QChartView*>(w); cv != nullptr && cv->chart() != nullptr) {
        QChart* chart = cv->chart();
        merke(texte, wo + QStringLiteral(":chartTitle"), chart->title());
        for (const QAbstractAxis* achse : chart->axes()) {
            merke(texte, wo + QStringLiteral(":axis:") + achse->titleText(), achse->titleText());
        }
        for (const QAbstractSeries* reihe : chart->series()) {
            merke(texte, wo + QStringLiteral(":series:") + reihe->name(), reihe->name());
        }
    }
    if (auto* sicht = qobject_cast<QAbstractItemView*>(w)) {
        modellKoepfe(texte, wo, sicht);
    }
    for (const QAction* a : w->actions()) {
        aktionsTexte(texte, wo, a);
    }
}

// The texts of the window `fenster` and its widgets, its menus included,
// but not those of other windows among its children (the lesson windows are
// children of the main window).
Texte texteVon(QWidget* fenster) {
    Texte texte;
    const QString wurzel = fenster->objectName().isEmpty()
                               ? QString::fromLatin1(fenster->metaObject()->className())
                               : fenster->objectName();
    widgetTexte(texte, fenster, wurzel);
    int n = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        const bool menue = qobject_cast<QMenu*>(w) != nullptr && w->parentWidget() != nullptr &&
                           w->parentWidget()->window() == fenster;
        if (w->window() != fenster && !menue) {
            continue;
        }
        const QString name = w->objectName().isEmpty()
                                 ? QStringLiteral("%1#%2")
                                       .arg(QString::fromLatin1(w->metaObject()->className()))
                                       .arg(n++)
                                 : w->objectName();
        widgetTexte(texte, w, wurzel + QLatin1Char('/') + name);
    }
    return texte;
}

// Each text with a German word, as "where: "text" (words)".
QStringList deutscheTexte(const Texte& texte) {
    QStringList fehler;
    for (const auto& [wo, text] : texte) {
        if (wo.contains(QStringLiteral("SMDeutsch")) || text.contains(QStringLiteral("liesmich"))) {
            continue; // the language's own name; the German guide's file name
        }
        const QStringList woerter = deutschIn(text);
        if (!woerter.isEmpty()) {
            fehler << QStringLiteral("%1: \"%2\" (%3)")
                          .arg(wo, text, woerter.join(QStringLiteral(", ")));
        }
    }
    return fehler;
}

// Lists every finding, each on a line of its own (a test message alone is
// cut short); true when there is none.
bool keineFunde(const QStringList& funde, const char* was) {
    for (const QString& f : funde) {
        qWarning().noquote() << was << ": " << f;
    }
    return funde.isEmpty();
}

} // namespace

class SpracheFensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void allesEnglisch_data();
    void allesEnglisch();
    void meldungenEnglisch();
    void umschaltenImMenue();

private:
    // A main window in the current language, pi loaded, "26" searched and
    // found; menu choices of the language switch as the program does.
    std::unique_ptr<testhilfe::Fenster> neuesHauptfenster();
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> einstellungen_;
};

void SpracheFensterTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    QVERIFY(QFile::exists(QStringLiteral(TREVALO_PI_TXT)));
    QVERIFY(format::katalogGroesse(format::Sprache::englisch) > 0);
    einstellungen_ = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("trevalo.ini")),
                                                 QSettings::IniFormat);
    format::setzeSprache(format::Sprache::deutsch);
    folgeDerSprache(*qApp);
}

void SpracheFensterTest::cleanup() {
    format::setzeSprache(format::Sprache::deutsch);
    wechsleSprache(*qApp);
}

void SpracheFensterTest::cleanupTestCase() {
    format::setzeSprache(format::Sprache::deutsch);
}

std::unique_ptr<testhilfe::Fenster> SpracheFensterTest::neuesHauptfenster() {
    auto f = std::make_unique<testhilfe::Fenster>();
    // What the program's entry point does with the menu's choice.
    QObject::connect(f->form.get(), &TMainForm::spracheGewaehlt, [this](const QString& kuerzel) {
        waehleSprache(*qApp, *einstellungen_, kuerzel);
    });
    f->form->resize(800, 600);
    f->zeigeAktiv();
    if (!f->lade(QStringLiteral(TREVALO_PI_TXT))) {
        return nullptr;
    }
    f->form->EdSuchwort->setText(QStringLiteral("26"));
    f->form->BSucheClick();
    return f;
}

void SpracheFensterTest::allesEnglisch_data() {
    QTest::addColumn<QString>("fenster");
    // The main window's own, then each window and dialog it opens.
    for (const char* name :
         {"Hauptfenster", "Warten", "Beide", "Messreihe", "Schritte", "Fundstellen", "Datum",
          "MehrStellen", "Arbeitsblatt", "AufgabeTeilen", "Kurzanleitung", "Ueber"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SpracheFensterTest::allesEnglisch() {
    QFETCH(QString, fenster);
    format::setzeSprache(format::Sprache::englisch);
    wechsleSprache(*qApp);
    const auto f = neuesHauptfenster();
    QVERIFY(f != nullptr);
    QVERIFY(f->meldungen.empty());

    Texte texte;
    // A modal dialog is walked while the seam runs it.
    f->vorDialog = [&texte](QDialog& d) { texte = texteVon(&d); };
    const auto oeffne = [&f](const char* aktion, const char* name) -> QWidget* {
        f->form->findChild<QAction*>(QLatin1String(aktion))->trigger();
        auto* w = f->form->findChild<QWidget*>(QLatin1String(name));
        if (w != nullptr) {
            QTest::qWait(50); // its first computation, where it starts one
        }
        return w;
    };
    const std::map<QString, std::pair<const char*, const char*>> fensterMitMenue = {
        {QStringLiteral("Beide"), {"MMBeide", "BeideForm"}},
        {QStringLiteral("Messreihe"), {"MMMessreihe", "MessreiheForm"}},
        {QStringLiteral("Schritte"), {"MMSchritte", "SchritteForm"}},
        {QStringLiteral("Fundstellen"), {"MMAlleFundstellen", "FundstellenForm"}},
        {QStringLiteral("Datum"), {"MMDatum", "DatumForm"}},
        {QStringLiteral("MehrStellen"), {"MMMehrStellen", "MehrStellenForm"}},
    };
    if (fenster == QStringLiteral("Hauptfenster")) {
        texte = texteVon(f->form.get());
        QVERIFY(!texte.empty());
    } else if (fenster == QStringLiteral("Warten")) {
        TwartenForm warten;
        warten.zeigeFortschritt();
        texte = texteVon(&warten);
    } else if (const auto it = fensterMitMenue.find(fenster); it != fensterMitMenue.end()) {
        QWidget* w = oeffne(it->second.first, it->second.second);
        QVERIFY2(w != nullptr, it->second.second);
        texte = texteVon(w);
    } else if (fenster == QStringLiteral("Arbeitsblatt")) {
        auto* schritte = qobject_cast<TSchritteForm*>(oeffne("MMSchritte", "SchritteForm"));
        QVERIFY(schritte != nullptr);
        schritte->BArbeitsblatt->click();
        auto* blatt = schritte->findChild<TArbeitsblattDialog*>();
        QVERIFY(blatt != nullptr);
        texte = texteVon(blatt);
    } else if (fenster == QStringLiteral("AufgabeTeilen")) {
        f->form->MMAufgabeTeilen->trigger();
        QCOMPARE(f->dialogKlassen.back(), QStringLiteral("TAufgabeTeilenDialog"));
    } else if (fenster == QStringLiteral("Kurzanleitung")) {
        f->form->MMKurzanleitung->trigger();
        QCOMPARE(f->dialogKlassen.back(), QStringLiteral("TLiesmichForm"));
        // The English guide, found where the program lies.
        QVERIFY(liesmichPfad(QStringLiteral(TREVALO_BIN_DIR))
                    .endsWith(QStringLiteral("readme-en.txt")));
        TLiesmichForm anleitung(nullptr, liesmichPfad(QStringLiteral(TREVALO_BIN_DIR)));
        for (const auto& [wo, text] : texteVon(&anleitung)) {
            texte[wo] = text;
        }
    } else if (fenster == QStringLiteral("Ueber")) {
        f->form->MMUeber->trigger();
        QCOMPARE(f->dialogKlassen.back(), QStringLiteral("TInfoForm"));
    }
    QVERIFY(!texte.empty());
    const QStringList fehler = deutscheTexte(texte);
    QVERIFY2(keineFunde(fehler, "German in English texts"),
             "German in English texts (listed above)");
}

void SpracheFensterTest::meldungenEnglisch() {
    format::setzeSprache(format::Sprache::englisch);
    wechsleSprache(*qApp);
    const auto f = neuesHauptfenster();
    QVERIFY(f != nullptr);
    // A word pi's first million places lack, a file that is not there, and
    // pi mode over a text that is no pi.
    f->form->EdSuchwort->setText(QStringLiteral("26"));
    f->form->SMnormalerText->trigger();
    f->form->EdSuchwort->setText(QStringLiteral("kein Wort"));
    f->form->BSucheClick();
    const QString fehlt = dir_.filePath(QStringLiteral("fehlt.txt"));
    f->form->LadeDatei(fehlt);
    QVERIFY(f->warteAufLaden());
    const QString brief = dir_.filePath(QStringLiteral("brief.txt"));
    std::ofstream(brief.toStdString(), std::ios::binary) << "Ein Brief, kein Pi.";
    QVERIFY(f->lade(brief));
    f->form->SMPi->trigger();
    QCOMPARE(f->meldungen.size(), std::size_t{3});
    Texte texte;
    int i = 0;
    for (const testhilfe::Meldung& m : f->meldungen) {
        merke(texte, QStringLiteral("Meldung%1:title").arg(i), m.titel);
        merke(texte, QStringLiteral("Meldung%1:text").arg(i), m.text);
        merke(texte, QStringLiteral("Meldung%1:info").arg(i), m.info);
        ++i;
    }
    merke(texte, QStringLiteral("StatusBar1:message"), f->form->StatusBar1->currentMessage());
    const QStringList fehler = deutscheTexte(texte);
    QVERIFY2(keineFunde(fehler, "German in English messages"),
             "German in English messages (listed above)");
    // The file's name stays as it is, the line break too.
    QCOMPARE(f->meldungen[1].text, QStringLiteral("Could not open the file\r\n") + fehlt);
}

void SpracheFensterTest::umschaltenImMenue() {
    format::setzeSprache(format::Sprache::deutsch);
    const auto f = neuesHauptfenster();
    QVERIFY(f != nullptr);
    // The status bar says what was loaded; "26" was found, its comparisons
    // counted and its odds told.
    const Texte deutsch = texteVon(f->form.get());
    QVERIFY(deutsch.at(QStringLiteral("MainForm/LGefundenPos:text"))
                .startsWith(QStringLiteral("gefunden an")));
    QVERIFY(!deutscheTexte(deutsch).isEmpty());

    // A window with sentences of its own, open while the language changes.
    f->form->MMMehrStellen->trigger();
    auto* mehr = f->form->findChild<QWidget*>(QStringLiteral("MehrStellenForm"));
    QVERIFY(mehr != nullptr);
    QVERIFY(!deutscheTexte(texteVon(mehr)).isEmpty());

    f->form->SMEnglisch->trigger();
    QCOMPARE(format::sprache(), format::Sprache::englisch);
    // Remembered: the next start is English, whatever the environment says.
    QCOMPARE(einstellungen_->value(QStringLiteral("ansicht/sprache")).toString(),
             QStringLiteral("en"));
    QCOMPARE(startSprache(*einstellungen_), format::Sprache::englisch);
    const Texte englisch = texteVon(f->form.get());
    QStringList fehler = deutscheTexte(englisch);
    fehler << deutscheTexte(texteVon(mehr));
    QVERIFY2(keineFunde(fehler, "German after switching to English"),
             "German after switching to English (listed above)");
    // The composed texts are the new language's, numbers grouped as English does.
    QVERIFY(englisch.at(QStringLiteral("MainForm/LTextlaenge:text"))
                .contains(QStringLiteral("1,000,000")));
    QVERIFY(englisch.at(QStringLiteral("MainForm/LGefundenPos:text"))
                .startsWith(QStringLiteral("found at")));
    QVERIFY(englisch.at(QStringLiteral("MainForm/StatusBar1:message"))
                .contains(QStringLiteral("1,000,000")));

    mehr->close();
    f->form->SMDeutsch->trigger();
    QCOMPARE(format::sprache(), format::Sprache::deutsch);
    const Texte wieder = texteVon(f->form.get());
    QStringList anders;
    for (const auto& [wo, text] : deutsch) {
        const auto it = wieder.find(wo);
        const QString jetzt = it == wieder.end() ? QStringLiteral("(none)") : it->second;
        if (jetzt != text) {
            anders << QStringLiteral("%1: \"%2\" became \"%3\"").arg(wo, text, jetzt);
        }
    }
    for (const auto& [wo, text] : wieder) {
        if (!deutsch.contains(wo)) {
            anders << QStringLiteral("%1: new \"%2\"").arg(wo, text);
        }
    }
    QVERIFY2(keineFunde(anders, "German differs after switching back"),
             "German differs after switching back (listed above)");
}

QTEST_MAIN(SpracheFensterTest)
#include "sprache_fenster_test.moc"
