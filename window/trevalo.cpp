// Entry point: the application with its title, the main window, the event loop.
#include "window/Main.h"
#include "window/qtdeutsch.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    // The title lives in the main window alone (TMainForm::setzeTitel);
    // Qt's display name would be appended to every other window's title.
    // The installed desktop entry and icon (data/trevalo.desktop, hicolor).
    QGuiApplication::setDesktopFileName(QStringLiteral("trevalo"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("trevalo")));
    ladeQtDeutsch(anwendung);
    TMainForm hauptfenster;
    hauptfenster.show();
    // The first command-line argument names the file to show.
    const QStringList argumente = QCoreApplication::arguments();
    hauptfenster.FormCreate(argumente.size() > 1 ? std::optional<QString>(argumente.at(1))
                                                 : std::nullopt);
    return QApplication::exec();
}
