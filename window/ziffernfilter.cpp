#include "window/ziffernfilter.h"

#include "lessons/anzeige/ziffern.h"

#include <utility>

NurZiffern nurZiffern(const QString& text, int cursor) {
    // The lesson model decides what a digit is; here only the cursor is kept
    // in step, in UTF-16 units as the edit counts it.
    NurZiffern ergebnis{QString(), 0};
    ergebnis.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool paar =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t c = paar ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                : static_cast<char32_t>(text.at(i).unicode());
        if (const auto ziffer = anzeige::asciiZiffer(c)) {
            ergebnis.text.append(QLatin1Char(*ziffer));
            if (i < cursor) {
                ++ergebnis.cursor;
            }
        }
        i += paar ? 2 : 1;
    }
    return ergebnis;
}

TZiffernFilter::TZiffernFilter(std::function<bool()> aktiv, QObject* parent,
                               std::function<void()> verworfen)
    : QValidator(parent)
    , aktiv_(std::move(aktiv))
    , verworfen_(std::move(verworfen)) {
}

QValidator::State TZiffernFilter::validate(QString& text, int& cursor) const {
    // A changed text is taken over by the line edit in place of the input,
    // so whatever was inserted keeps its digits and drops the rest.
    if (aktiv_()) {
        NurZiffern ziffern = nurZiffern(text, cursor);
        if (ziffern.text.size() != text.size() && verworfen_) {
            verworfen_();
        }
        text = std::move(ziffern.text);
        cursor = ziffern.cursor;
    }
    return Acceptable;
}
