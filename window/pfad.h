#pragma once
// File names between Qt and the standard library. On this platform a path is
// the byte string the file system stores; QFile's encoding turns the user's
// QString into exactly those bytes (UTF-8 for umlauts) and back.

#include <QFile>
#include <QString>

#include <filesystem>

inline std::filesystem::path zuPfad(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

inline QString vonPfad(const std::filesystem::path& pfad) {
    return QFile::decodeName(QByteArray::fromStdString(pfad.string()));
}
