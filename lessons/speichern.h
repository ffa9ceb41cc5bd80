#pragma once
// Saving a file from a window: written whole or not at all. QSaveFile writes
// beside the target and renames at the end, so a full disk or a cancelled
// write never leaves a half file in place of an older good one.

#include <QSaveFile>
#include <QString>

#include <functional>
#include <string_view>

// Calls `schreibe` on the open file and commits it. Returns an empty string
// on success, else the reason (German from the system's error text).
inline QString speichereAtomar(const QString& datei,
                               const std::function<bool(QIODevice&)>& schreibe) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) {
        return f.errorString();
    }
    if (!schreibe(f)) {
        const QString grund = f.errorString();
        f.cancelWriting();
        return grund.isEmpty() ? QStringLiteral("Das Schreiben schlug fehl.") : grund;
    }
    if (!f.commit()) {
        return f.errorString();
    }
    return {};
}

inline QString speichereAtomar(const QString& datei, std::string_view bytes) {
    return speichereAtomar(datei, [bytes](QIODevice& f) {
        return f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
    });
}
