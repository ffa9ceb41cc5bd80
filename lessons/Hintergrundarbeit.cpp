/*
 * Runs one job at a time on a QThread and reports back on the thread of this object. starte()
 * first cancels and waits for any earlier worker, then raises nummer_, so that a finished signal
 * or melder call from an older job is recognised and dropped. A single-shot timer holds back the
 * progress display; when it fires, a repeating timer polls the job's stand callback and emits
 * standGeaendert. A worker ends through one of two paths. workerEnde runs fertig. brichAbUndWarte
 * clears thread_ first, so workerEnde and queued melder calls ignore that job.
 */
#include "lessons/Hintergrundarbeit.h"
#include "sprache/texte.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

THintergrundarbeit::THintergrundarbeit(QWidget* zeile)
    : QObject(zeile)
    , zeile_(zeile)
    , zeigeTimer_(new QTimer(this))
    , standTimer_(new QTimer(this)) {
    balken = new QProgressBar(zeile);
    balken->setObjectName(QStringLiteral("Fortschritt"));
    balken->setRange(0, 1000);
    balken->setTextVisible(false);
    BAbbrechen = new QPushButton(tx("Abbrechen"), zeile);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(balken, 1);
    reihe->addWidget(BAbbrechen);
    zeile->hide();
    connect(BAbbrechen, &QPushButton::clicked, this, &THintergrundarbeit::brichAb);
    connect(this, &THintergrundarbeit::sichtbarWerden, zeile, &QWidget::show);
    // Any negative value selects the busy bar: range 0..0 makes the bar animate without a value. A
    // later non-negative value restores 0..1000 before setting it.
    connect(this, &THintergrundarbeit::standGeaendert, balken, [this](int promille) {
        if (promille < 0) {
            balken->setRange(0, 0); // busy
        } else {
            balken->setRange(0, 1000);
            balken->setValue(promille);
        }
    });
    // Both constructors share the timer setup; only this one creates widgets, so balken and
    // BAbbrechen stay null with the other.
    richteEin();
}

THintergrundarbeit::THintergrundarbeit(QObject* eltern)
    : QObject(eltern)
    , zeigeTimer_(new QTimer(this))
    , standTimer_(new QTimer(this)) {
    richteEin();
}

void THintergrundarbeit::richteEin() {
    zeigeTimer_->setSingleShot(true);
    zeigeTimer_->setInterval(200);
    standTimer_->setInterval(100);
    // Once the delay has passed, the current stand is shown at once, visibility is signalled, and
    // only then does the 100 ms polling begin.
    connect(zeigeTimer_, &QTimer::timeout, this, [this] {
        zeigeStand();
        emit sichtbarWerden();
        standTimer_->start();
    });
    connect(standTimer_, &QTimer::timeout, this, &THintergrundarbeit::zeigeStand);
}

THintergrundarbeit::~THintergrundarbeit() {
    brichAbUndWarte();
}

bool THintergrundarbeit::laeuft() const {
    return thread_ != nullptr;
}

void THintergrundarbeit::setzeVerzoegerung(int ms) {
    zeigeTimer_->setInterval(ms);
}

THintergrundarbeit::Melder THintergrundarbeit::melderFuerNaechsten() {
    // starte() cancels the job before; the next one gets this number.
    const unsigned nummer = nummer_ + 1;
    // This object outlives its worker (the destructor waits for it), and
    // calls posted to it die with it.
    return [this, nummer](std::function<void()> anzeigen) {
        // The posted call checks the number and thread_ on this object's thread. A melder from a
        // replaced job finds another nummer_. A melder from a job cancelled by brichAbUndWarte
        // finds thread_ null. In both cases anzeigen is dropped. The predicted number is only
        // right when starte() follows before any other starte(), as in starteMit.
        QMetaObject::invokeMethod(
            this,
            [this, nummer, anzeigen = std::move(anzeigen)] {
                if (nummer == nummer_ && thread_ != nullptr) {
                    anzeigen();
                }
            },
            Qt::QueuedConnection);
    };
}

void THintergrundarbeit::starte(Auftrag auftrag) {
    brichAbUndWarte();
    auftrag_ = std::move(auftrag);
    QThread* thread = QThread::create(auftrag_.arbeit);
    thread_ = thread;
    // Raised after brichAbUndWarte, so a finished signal of the earlier job still queued carries
    // the old number.
    const unsigned nummer = ++nummer_;
    // Queued to this object's thread: the window's.
    connect(thread, &QThread::finished, this, [this, nummer] { workerEnde(nummer); });
    if (BAbbrechen != nullptr) {
        BAbbrechen->setEnabled(true);
    }
    // The delay starts before the thread does, so a job that ends within it is hidden by verberge
    // without ever showing.
    zeigeTimer_->start();
    thread->start();
}

void THintergrundarbeit::brichAb() {
    // Only asks the job to stop: thread_ stays set, so workerEnde still runs fertig once the
    // worker returns. Without an abbrechen callback a click does nothing.
    if (thread_ != nullptr && auftrag_.abbrechen) {
        auftrag_.abbrechen();
        if (BAbbrechen != nullptr) {
            BAbbrechen->setEnabled(false);
        }
    }
}

void THintergrundarbeit::brichAbUndWarte() {
    if (thread_ == nullptr) {
        return;
    }
    QThread* thread = thread_;
    thread_ = nullptr; // workerEnde and the melder ignore it from now on
    if (auftrag_.abbrechen) {
        auftrag_.abbrechen();
    }
    // Blocks the window's thread until arbeit returns; abbrechen must make that happen soon.
    thread->wait();
    thread->deleteLater();
    verberge();
}

void THintergrundarbeit::zeigeStand() {
    // Without a stand callback the bar shows busy.
    emit standGeaendert(auftrag_.stand ? auftrag_.stand() : -1);
}

void THintergrundarbeit::verberge() {
    zeigeTimer_->stop();
    standTimer_->stop();
    if (zeile_ != nullptr) {
        zeile_->hide();
    }
}

void THintergrundarbeit::workerEnde(unsigned nummer) {
    // A different number means a newer job replaced this one; a null thread_ means brichAbUndWarte
    // already waited for it.
    if (nummer != nummer_ || thread_ == nullptr) {
        return; // cancelled and waited for already
    }
    QThread* thread = thread_;
    thread_ = nullptr;
    thread->wait();
    thread->deleteLater();
    verberge();
    // `fertig` may start the next job, which replaces auftrag_.
    const Auftrag erledigt = std::exchange(auftrag_, {});
    if (erledigt.fertig) {
        erledigt.fertig();
    }
    // Emitted after fertig, even when fertig has started the next job.
    emit beendet();
}
