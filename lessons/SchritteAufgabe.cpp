// The step window's state for a task link.

#include "lessons/Schritte.h"
#include "lessons/anzeige/teilen.h"

#include <QSpinBox>

anzeige::Aufgabe TSchritteForm::aufgabe() const {
    anzeige::Aufgabe a;
    a.ansicht = anzeige::Ansicht::schritte;
    if (engine_ == nullptr) {
        // No word yet: the choices alone.
        a.verfahren = gewaehlt();
        if (a.verfahren == search::Algorithm::rabinKarp) {
            a.q = static_cast<std::uint64_t>(SEModul->value());
        }
        return a;
    }
    // The engine's own algorithm and q: the choices may have changed since
    // it started only while "Bis zum Treffer" runs.
    a.verfahren = engine_->algorithm();
    if (a.verfahren == search::Algorithm::rabinKarp) {
        a.q = engine_->modulus();
    }
    a.wort = anzeige::alsUtf8(wort_);
    if (start_ > 0) {
        a.start = start_;
    }
    a.schritt = anzeige::erledigteAusrichtungen(*engine_);
    return a;
}
