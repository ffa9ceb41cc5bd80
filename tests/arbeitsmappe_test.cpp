// The workbooks the windows save ("Messreihe" and "Alle Fundstellen"),
// opened as a spreadsheet opens them: every number and every column width in
// the worksheet's XML with a decimal point. ctest runs this under C.UTF-8
// and again under de_DE.UTF-8, where QApplication gives the C library a
// decimal comma.

#include "lessons/Fundstellen.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Messreihe.h"
#include "search/series.h"

#include "support/fakehaupt.h"
#include "support/zipread.h"

#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The worksheet of the workbook file at `pfad`.
std::string blatt(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = f.readAll();
    return zipMember(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     "xl/worksheets/sheet1.xml")
        .value_or(std::string());
}

// Every value between `vorn` and the next `hinten` in `xml`.
std::vector<std::string> werte(const std::string& xml, const std::string& vorn, char hinten) {
    std::vector<std::string> gefunden;
    const std::string_view rest(xml);
    for (std::size_t i = rest.find(vorn); i != std::string_view::npos; i = rest.find(vorn, i)) {
        i += vorn.size();
        const std::size_t ende = rest.find(hinten, i);
        if (ende == std::string_view::npos) {
            break;
        }
        gefunden.emplace_back(rest.substr(i, ende - i));
    }
    return gefunden;
}

// The value as a spreadsheet reads it: the whole string a number with a
// decimal point (std::from_chars knows no locale).
std::optional<double> zahl(const std::string& s) {
    double x = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (fehler != std::errc() || ende != s.data() + s.size()) {
        return std::nullopt;
    }
    return x;
}

// Each column width is a fraction of characters ("12.7109375"), read whole.
void pruefeBreiten(const std::string& xml) {
    const std::vector<std::string> breiten = werte(xml, "width=\"", '"');
    QVERIFY2(!breiten.empty(), xml.c_str());
    for (const std::string& b : breiten) {
        QVERIFY2(b.find('.') != std::string::npos && zahl(b), b.c_str());
    }
}

} // namespace

class ArbeitsmappeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messreiheMitDezimalpunkt();
    void fundstellenMitDezimalpunkt();
};

// Under de_DE the C library must really have a decimal comma here, or this
// run would prove nothing.
void ArbeitsmappeTest::initTestCase() {
    const QByteArray lang = qgetenv("LC_ALL");
    if (lang.startsWith("de_DE") && std::string(std::localeconv()->decimal_point) != ",") {
        QSKIP("the de_DE.UTF-8 locale is not installed");
    }
}

void ArbeitsmappeTest::messreiheMitDezimalpunkt() {
    QTemporaryDir dir;
    testhilfe::FakeHaupt haupt;
    haupt.inhalt = std::string("Der Mond ist aufgegangen, die goldnen Sternlein prangen am "
                               "Himmel hell und klar. Der Wald steht schwarz und schweiget.");
    TMessreiheForm f(haupt);
    f.EdVon->setValue(2);
    f.EdBis->setValue(5);
    f.EdWoerter->setValue(7); // means of 7 words: fractions
    f.BStart->click();
    QTRY_VERIFY(!f.laeuft());
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe.xlsx"));
    f.BTabelle->click();
    QVERIFY(haupt.meldungen.isEmpty());

    const std::string xml = blatt(haupt.speicherAntwort);
    QVERIFY(!xml.empty());
    pruefeBreiten(xml);
    std::vector<double> gelesen;
    for (const std::string& v : werte(xml, "<v>", '<')) {
        const std::optional<double> x = zahl(v);
        QVERIFY2(x, v.c_str());
        gelesen.push_back(*x);
    }
    // Row by row: length, words, then the mean of each algorithm, to the 16
    // significant digits the workbook keeps.
    std::vector<double> erwartet;
    for (const search::SeriesRow& z : f.zeilen()) {
        erwartet.insert(erwartet.end(),
                        {double(z.length), double(z.words), *z.linearMean(), *z.boyerMooreMean()});
    }
    QCOMPARE(gelesen.size(), erwartet.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        QVERIFY2(std::abs(gelesen[i] - erwartet[i]) <= 1e-12 * std::abs(erwartet[i]),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(std::any_of(gelesen.begin(), gelesen.end(), [](double x) { return x != int(x); }));
}

void ArbeitsmappeTest::fundstellenMitDezimalpunkt() {
    QTemporaryDir dir;
    testhilfe::FakeHaupt haupt;
    haupt.pi = true;
    haupt.inhalt = std::string("3.14159265358979323846264338327950288419716939937510");
    haupt.wort = std::string("9");
    TFundstellenForm f(haupt);
    QTRY_VERIFY(!f.arbeit->laeuft());
    QVERIFY(f.BTabelle->isEnabled());
    haupt.speicherAntwort = dir.filePath(QStringLiteral("fundstellen.xlsx"));
    f.BTabelle->click();
    QVERIFY(haupt.meldungen.isEmpty());

    const std::string xml = blatt(haupt.speicherAntwort);
    QVERIFY(!xml.empty());
    pruefeBreiten(xml);
    // The decimal places of the nines, as numbers.
    std::vector<double> stellen;
    for (const std::string& v : werte(xml, "<v>", '<')) {
        const std::optional<double> x = zahl(v);
        QVERIFY2(x, v.c_str());
        stellen.push_back(*x);
    }
    QCOMPARE(stellen, (std::vector<double>{5, 12, 14, 30, 38, 42, 44, 45}));
}

QTEST_MAIN(ArbeitsmappeTest)
#include "arbeitsmappe_test.moc"
