#pragma once
// Internal to the main window: the state of one load.

#include "common/progress.h"
#include "window/Main.h"
#include "window/warten.h"

#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

// What one load holds while its worker runs: the file, the wait window, the
// progress the worker writes and the result it leaves behind.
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
    trevalo::Progress fortschritt;
    Ladeergebnis ergebnis; // written by the worker, read after it has ended
    std::unique_ptr<QThread> arbeiter;
    QTimer takt;
    QTimer verzoegerung;

    Ladung() = default;
    Ladung(const Ladung&) = delete;
    Ladung& operator=(const Ladung&) = delete;
    ~Ladung() {
        if (arbeiter) {
            fortschritt.cancel = true; // a window closed during its load
            arbeiter->wait();
        }
        // Released with a deferred delete, as the designed wait window was;
        // its native window goes at once (see TwartenForm::schliesse).
        warten->schliesse();
        warten->deleteLater();
    }
};
