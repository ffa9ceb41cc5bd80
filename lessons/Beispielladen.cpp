#include "lessons/Beispielladen.h"

#include "lessons/Hauptfenster.h"
#include "sprache/texte.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// "Lineare Suche: schlechtester Fall" -> "Lineare Suche - schlechtester Fall.txt":
// letters, digits, spaces and dashes only, so the name is valid everywhere.
QString dateiName(const QString& titel) {
    QString name;
    for (const QChar c : titel) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-'))
            name += c;
        else if (c == QLatin1Char(':'))
            name += QStringLiteral(" -");
    }
    return name.simplified() + QStringLiteral(".txt");
}

} // namespace

QString beispielDatei(const anzeige::Beispiel& beispiel, QString& fehler) {
    QString ort = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (ort.isEmpty())
        ort = QDir::tempPath();
    const QString verzeichnis = QDir(ort).filePath(QStringLiteral("Beispiele"));
    if (!QDir().mkpath(verzeichnis)) {
        fehler = tx("Der Ordner „%1“ lässt sich nicht anlegen.")
                     .arg(QDir::toNativeSeparators(verzeichnis));
        return {};
    }
    const QString pfad = QDir(verzeichnis).filePath(dateiName(QString::fromUtf8(beispiel.titel)));
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(beispiel.text.data(), static_cast<qint64>(beispiel.text.size())) !=
            static_cast<qint64>(beispiel.text.size()) ||
        !datei.commit()) {
        fehler = tx("Die Datei „%1“ lässt sich nicht schreiben: %2")
                     .arg(QDir::toNativeSeparators(pfad), datei.errorString());
        return {};
    }
    return pfad;
}

bool ladeBeispiel(Hauptfenster& haupt, const anzeige::Beispiel& beispiel, QObject* kontext,
                  QWidget* anlass) {
    QString fehler;
    const QString pfad = beispielDatei(beispiel, fehler);
    if (pfad.isEmpty()) {
        haupt.meldung(anlass, QMessageBox::Warning, tx("Warnung"), fehler);
        return false;
    }
    const std::string text = beispiel.text;
    const QString wort = QString::fromUtf8(beispiel.wort);
    // The load may finish later (it runs in the background): search once the
    // example's text is in place, and only if it is this text. The lesson
    // window keeps the keyboard: the next key steps on there.
    QObject::connect(
        &haupt, &Hauptfenster::textGeaendert, kontext,
        [&haupt, text, wort] {
            if (haupt.text() == text)
                haupt.sucheNachOhneAktivieren(wort);
        },
        Qt::SingleShotConnection);
    haupt.ladeDateiOhneAktivieren(pfad);
    return true;
}
