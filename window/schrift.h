#pragma once
// The fonts the windows were designed with, "MS Sans Serif" and "Courier New"
// at 11 pixels. Where a system lacks them, the fallbacks are fonts of about the
// same width, so that captions fit the designed positions (DejaVu Sans, the
// usual substitute, is some 15 % wider and makes "gefunden an Dezimalstelle"
// run into the field beside it).

#include <QFont>
#include <QStringList>

inline QFont dialogSchrift() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPixelSize(11);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

inline QFont textSchrift() {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    f.setPixelSize(11);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}
