#pragma once
// Internal to the main window: the state of one load.

#include "window/Main.h"
#include "window/warten.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

// What one load holds while its worker runs: the file, the wait window and
// the result the worker leaves behind.
struct TMainForm::Ladeergebnis {
    std::optional<std::string> text;
    bool abgebrochen = false;
    QString grund; // German, when there is one
};

struct TMainForm::Ladung {
    QString datei;
    bool hauptfensterVorn = true;
    QPointer<QWidget> vorher;              // the window active when the load began
    QStringList abgewiesen;                // the files refused while this load ran
    TwartenForm* warten = new TwartenForm; // parentless, like every window the application owns
    Ladeergebnis ergebnis;                 // written by the worker, read after it has ended

    Ladung() = default;
    Ladung(const Ladung&) = delete;
    Ladung& operator=(const Ladung&) = delete;
    ~Ladung() {
        // Released with a deferred delete, as the designed wait window was;
        // its native window goes at once (see TwartenForm::schliesse).
        warten->schliesse();
        warten->deleteLater();
    }
};
