// Entry point: the application with its title, the main window, the event loop.
#include "format/sprache.h"
#include "sprache/fensteruebersetzer.h"
#include "sprache/spracheinstellung.h"
#include "window/Main.h"
#include "window/startdatei.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // QApplication has set the C library's locale from the environment;
    // numbers written by C libraries (the workbooks) must not follow it, as
    // Qt's documentation advises for exactly this case. Qt's own texts and
    // the program's German numbers do not use it.
    std::setlocale(LC_NUMERIC, "C");
    // The title lives in the main window alone (TMainForm::setzeTitel);
    // Qt's display name would be appended to every other window's title.
    // The installed desktop entry and icon (data/trevalo.desktop, hicolor).
    QGuiApplication::setDesktopFileName(QStringLiteral("trevalo"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("trevalo")));
    QSettings einstellungen(QStringLiteral("trevalo"), QStringLiteral("trevalo"));
    format::setzeSprache(startSprache(einstellungen));
    folgeDerSprache(anwendung);
    std::vector<std::string> argumente;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        argumente.push_back(argument.toStdString());
    }
    const Aufruf aufruf = liesAufruf(argumente);

    TMainForm hauptfenster;
    // Projector mode and the language are the settings the program keeps
    // between runs; --beamer switches projector mode on for this run as well.
    const QString kBeamer = QStringLiteral("ansicht/beamer");
    if (aufruf.beamer || einstellungen.value(kBeamer, false).toBool()) {
        hauptfenster.setzeBeamer(true);
    }
    QObject::connect(&hauptfenster, &TMainForm::beamerGewechselt,
                     [&einstellungen, &kBeamer](bool an) { einstellungen.setValue(kBeamer, an); });
    QObject::connect(&hauptfenster, &TMainForm::spracheGewaehlt,
                     [&anwendung, &einstellungen](const QString& kuerzel) {
                         waehleSprache(anwendung, einstellungen, kuerzel);
                     });
    hauptfenster.show();
    hauptfenster.FormCreate(aufruf.datei
                                ? std::optional<QString>(QString::fromStdString(*aufruf.datei))
                                : std::nullopt);
    return QApplication::exec();
}
