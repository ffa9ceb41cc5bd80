/*
 * Loads Qt's qtbase_de catalogue from Qt's translations directory into a translator parented to
 * the application; if loading or installing fails, it discards the translator.
 */
#include "window/qtdeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* ladeQtDeutsch(QCoreApplication& anwendung) {
    auto* uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(uebersetzung)) {
        delete uebersetzung;
        return nullptr;
    }
    return uebersetzung;
}
