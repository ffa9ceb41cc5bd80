#include "textview/schrift.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace {

// Where Debian's packages put the fonts. Registered with Qt by path, so that
// they are found even where the font configuration does not list them.
const char* const kDateien[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
};

void registriere() {
    static const bool einmal = [] {
        for (const char* datei : kDateien) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(datei));
        }
        return true;
    }();
    (void)einmal;
}

QFont schrift(const QString& familie, QFont::StyleHint art, double massstab) {
    registriere();
    QFont f;
    if (familieVorhanden(familie)) {
        f.setFamilies({familie});
    } else {
        // Without the package's fonts (not installed as it should be): the
        // platform's own font of the kind, never a guessed name.
        f = QFontDatabase::systemFont(art == QFont::TypeWriter ? QFontDatabase::FixedFont
                                                               : QFontDatabase::GeneralFont);
    }
    f.setStyleHint(art);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(kEntworfenePixel * massstab))));
    return f;
}

} // namespace

bool familieVorhanden(const QString& familie) {
    registriere();
    return QFontDatabase::families().contains(familie);
}

QFont dialogSchrift(double massstab) {
    return schrift(kDialogFamilie, QFont::SansSerif, massstab);
}

QFont textSchrift(double massstab) {
    return schrift(kTextFamilie, QFont::TypeWriter, massstab);
}

double schriftMassstab(const QFont& schrift) {
    const int pixel =
        schrift.pixelSize() > 0 ? schrift.pixelSize() : QFontInfo(schrift).pixelSize();
    return std::max(1, pixel) / static_cast<double>(kEntworfenePixel);
}
