// Entry point: the application with its title, the main window, the event loop.
#include "window/Main.h"
#include "window/qtdeutsch.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Trevalo"));
    ladeQtDeutsch(anwendung);
    TMainForm hauptfenster;
    hauptfenster.show();
    return QApplication::exec();
}
