#pragma once
// The windows' fonts. The windows were designed in pixels for a dialog font
// and a fixed-width text font of 11 pixels. Both come from the DejaVu fonts
// the program's package depends on, taken by their exact family, so that
// the look does not depend on which other fonts a machine has: a family
// asked for by a name it lacks would be replaced by whatever the font
// configuration maps it to, with other widths and heights.
//
// DejaVu Sans Condensed is about as wide as the designed dialog font, so
// "gefunden an Dezimalstelle" ends before the field beside it; DejaVu Sans
// Mono has the designed text font's character width.

#include <QFont>
#include <QString>
#include <QStringList>

// The pixel size the windows were designed for.
inline constexpr int kEntworfenePixel = 11;

inline const QString kDialogFamilie = QStringLiteral("DejaVu Sans Condensed");
inline const QString kTextFamilie = QStringLiteral("DejaVu Sans Mono");

// The dialog font at `massstab` times the designed size (rounded to whole
// pixels), and the text font likewise.
QFont dialogSchrift(double massstab = 1.0);
QFont textSchrift(double massstab = 1.0);

// Whether the family is installed under exactly this name (no substitute).
bool familieVorhanden(const QString& familie);

// How much larger than designed a font is drawn: its pixel size over 11.
double schriftMassstab(const QFont& schrift);
