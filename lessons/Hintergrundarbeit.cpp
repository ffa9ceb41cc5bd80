#include "lessons/Hintergrundarbeit.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

THintergrundarbeit::THintergrundarbeit(QWidget* zeile)
    : QObject(zeile)
    , balken(new QProgressBar(zeile))
    , BAbbrechen(new QPushButton(QStringLiteral("Abbrechen"), zeile))
    , zeile_(zeile)
    , zeigeTimer_(new QTimer(this))
    , standTimer_(new QTimer(this)) {
    balken->setObjectName(QStringLiteral("Fortschritt"));
    balken->setRange(0, 1000);
    balken->setTextVisible(false);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(balken, 1);
    reihe->addWidget(BAbbrechen);
    zeile->hide();
    zeigeTimer_->setSingleShot(true);
    zeigeTimer_->setInterval(200);
    standTimer_->setInterval(100);
    connect(zeigeTimer_, &QTimer::timeout, this, [this] {
        zeigeStand();
        zeile_->show();
        standTimer_->start();
    });
    connect(standTimer_, &QTimer::timeout, this, &THintergrundarbeit::zeigeStand);
    connect(BAbbrechen, &QPushButton::clicked, this, [this] {
        if (thread_ != nullptr && auftrag_.abbrechen) {
            auftrag_.abbrechen();
            BAbbrechen->setEnabled(false);
        }
    });
}

THintergrundarbeit::~THintergrundarbeit() {
    brichAbUndWarte();
}

bool THintergrundarbeit::laeuft() const {
    return thread_ != nullptr;
}

void THintergrundarbeit::starte(Auftrag auftrag) {
    brichAbUndWarte();
    auftrag_ = std::move(auftrag);
    QThread* thread = QThread::create(auftrag_.arbeit);
    thread_ = thread;
    const unsigned nummer = ++nummer_;
    // Queued to this object's thread: the window's.
    connect(thread, &QThread::finished, this, [this, nummer] { workerEnde(nummer); });
    BAbbrechen->setEnabled(true);
    zeigeTimer_->start();
    thread->start();
}

void THintergrundarbeit::brichAbUndWarte() {
    if (thread_ == nullptr) {
        return;
    }
    QThread* thread = thread_;
    thread_ = nullptr; // workerEnde ignores it from now on
    if (auftrag_.abbrechen) {
        auftrag_.abbrechen();
    }
    thread->wait();
    thread->deleteLater();
    zeigeTimer_->stop();
    standTimer_->stop();
    zeile_->hide();
}

void THintergrundarbeit::zeigeStand() {
    if (auftrag_.stand) {
        balken->setValue(auftrag_.stand());
    }
}

void THintergrundarbeit::workerEnde(unsigned nummer) {
    if (nummer != nummer_ || thread_ == nullptr) {
        return; // cancelled and waited for already
    }
    QThread* thread = thread_;
    thread_ = nullptr;
    thread->wait();
    thread->deleteLater();
    zeigeTimer_->stop();
    standTimer_->stop();
    zeile_->hide();
    if (auftrag_.fertig) {
        auftrag_.fertig();
    }
    emit beendet();
}
