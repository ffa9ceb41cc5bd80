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
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class Hauptfenster;
class QButtonGroup;
class QLabel;
class QProgressBar;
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

    QButtonGroup* RGStellen;
    std::vector<QRadioButton*> knoepfe; // 10^7, 10^8, 10^9
    QLabel* LSpeicher;                  // the memory available now
    QProgressBar* Fortschritt;
    QPushButton* BAbbrechen;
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

signals:
    // After every end of pigen, whatever it was: the tests wait for this.
    void beendet();

private:
    std::uint64_t gewaehlt() const;
    std::optional<std::uint64_t> freierSpeicher() const;
    void liesFehlerausgabe();
    void pigenEnde(int status, QProcess::ExitStatus art);
    void pigenFehler(QProcess::ProcessError fehler);
    // Back to the state without a computation.
    void beende();
    void BAbbrechenClick();

    Hauptfenster& haupt_;
    QWidget* fortschrittsZeile_;
    QProcess* prozess_ = nullptr;
    std::uint64_t stellen_ = 0; // of the running computation
    bool abgebrochen_ = false;  // "Abbrechen" ended it
    QByteArray zeilenRest_;     // pigen's stderr not yet a whole line
    QStringList meldungen_;     // pigen's lines other than "stand N"
};
