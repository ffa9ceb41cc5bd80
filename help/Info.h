#pragma once
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// The project's web address, written in full; the about box shows it without
// its scheme.
inline constexpr char kWebadresse[] = "https://trevalo.example.org";

// The about text: name and version, what the program is for, the maker.
QString infoText();

// infoText() as myLabel1 shows it: rich text with one paragraph per line;
// the empty lines hold a no-break space and are drawn at half height.
QString infoHtml();

// The web address as the link shows it: without scheme and trailing slash.
QString kurzeAdresse(const QUrl& adresse);

// Hands `adresse` to the system's web browser (xdg-open where there is one,
// else Qt's desktop services) and calls `gescheitert` when that cannot be
// started or reports failure within its first seconds; a browser that is
// still running after that has opened the address, whatever it reports on
// exit. `gescheitert` may run after the caller is gone.
void oeffneImBrowser(const QUrl& adresse, std::function<void()> gescheitert);

// The about box: name, version and purpose of the program, the maker's line
// and a link to the project's web address.
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* parent = nullptr);

    // Hands the web address to the system's web browser and calls the
    // second argument if the system cannot open it. Tests replace it.
    std::function<void(const QUrl&, std::function<void()>)> oeffneUrl;
    // Tells the user something in a message box (icon, title, text, one OK
    // button, plain text). It may be called after this window has closed, so
    // it must not refer to it. Tests and the main window replace it.
    std::function<void(QMessageBox::Icon, const QString&, const QString&)> meldung;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    void myLabel2Click();
    // The link as a keyboard control: underlined while it has the focus,
    // opened by Enter.
    bool myLabel2Event(QEvent* ereignis);
    void BOkClick();
    void zeigePopupMenu(const QPoint& position);

    QPushButton* BOk;
    QFrame* Panel1;
    QLabel* myLabel1;
    QLabel* myLabel2;
    QMenu* PopupMenu1;
    QAction* Schlieen1;
};
