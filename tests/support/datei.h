#pragma once
// Files written for a test, byte for byte.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace testhilfe {

inline QString schreibeDatei(const QTemporaryDir& dir, const QString& name,
                             const std::string& inhalt) {
    const QString pfad = dir.filePath(name);
    std::ofstream(QFile::encodeName(pfad).toStdString(), std::ios::binary) << inhalt;
    return pfad;
}

} // namespace testhilfe
