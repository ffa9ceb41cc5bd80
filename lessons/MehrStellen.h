#pragma once
// "Mehr Stellen von Pi": computes 10^7, 10^8 or 10^9 decimal places, keeps
// them in the user's data folder and loads them; places computed once are
// loaded again without computing.
//
// The computation runs in the program pigen (beside trevalo) as a child
// process: "Abbrechen" ends it at once, and however it ends (a crash, the
// system's out-of-memory killer, GMP finding no memory) the window says so
// in a message while the program and its text stay. Before it starts, the
// memory the size needs is compared with what the system has available.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Hauptfenster;
class QButtonGroup;
class QLabel;
class QProgressBar;
class THintergrundarbeit;
namespace trevalo {
struct Progress;
}
class QPushButton;
class QRadioButton;

class TMehrStellenForm : public QWidget {
    Q_OBJECT
public:
    explicit TMehrStellenForm(Hauptfenster& haupt, QWidget* parent = nullptr);
    ~TMehrStellenForm() override;

    // The folder of the computed files: QStandardPaths::AppLocalDataLocation.
    // Tests point it elsewhere.
    QString ordner;
    // The program that computes: pigen beside this program.
    QString pigen;
    // Where the available memory is read: /proc/meminfo.
    QString meminfo;
    // An address-space limit for pigen in bytes (0: none), as a PC with that
    // little memory would have; for tests.
    std::uint64_t speicherGrenze = 0;

    // The file that holds `stellen` places once computed.
    QString dateiFuer(std::uint64_t stellen) const;
    bool laeuft() const;
    // The process id of the running pigen, once started (0 otherwise).
    qint64 pigenProzess() const;

    QButtonGroup* RGStellen;
    std::vector<QRadioButton*> knoepfe; // 10^7, 10^8, 10^9
    QLabel* LSpeicher;                  // the memory available now
    THintergrundarbeit* arbeit;         // runs pigen
    QProgressBar* Fortschritt;          // arbeit's bar
    QPushButton* BAbbrechen;            // arbeit's button
    QLabel* LStatus;
    QPushButton* BBerechnen;

public slots:
    // Loads the chosen places, computing them first where needed.
    void BBerechnenClick();
    // Computes `stellen` places into dateiFuer(stellen) with pigen, then
    // loads them; refuses when the memory available is too small.
    void berechne(std::uint64_t stellen);
    // Marks the choices that are computed already and what each needs.
    void aktualisiere();

protected:
    // The choices' sentences and numbers in the new language.
    void changeEvent(QEvent* ereignis) override;

signals:
    // After every end of pigen, whatever it was: the tests wait for this.
    void beendet();

private:
    // What the worker learns of one run of pigen.
    struct PigenLauf {
        bool gestartet = false;
        QString startfehler;
        int status = 0;
        QProcess::ExitStatus art = QProcess::NormalExit;
        QStringList meldungen; // pigen's lines other than "stand N"
        std::atomic<qint64> pid{0};
    };
    // Runs pigen on the worker until it ends or the run is cancelled.
    static void fuehreAus(const QString& programm, const QStringList& argumente, rlim_t grenze,
                          PigenLauf& lauf, trevalo::Progress& fortschritt);
    std::uint64_t gewaehlt() const;
    std::optional<std::uint64_t> freierSpeicher() const;
    void pigenEnde(bool abgebrochen);

    Hauptfenster& haupt_;
    QWidget* fortschrittsZeile_;
    std::uint64_t stellen_ = 0;       // of the running computation
    std::shared_ptr<PigenLauf> lauf_; // of the running computation
};
