#pragma once
#include <QDialog>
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

// The about box: name, version and purpose of the program, the maker's line
// and a link to the project's web address.
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget* parent = nullptr);

    // Hands the web address to the system's web browser. Its outcome is not
    // examined. Tests replace it.
    std::function<void(const QUrl&)> oeffneUrl;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    void myLabel2Click();
    void BOkClick();
    void zeigePopupMenu(const QPoint& position);

    QPushButton* BOk;
    QFrame* Panel1;
    QLabel* myLabel1;
    QLabel* myLabel2;
    QMenu* PopupMenu1;
    QAction* Schlieen1;
};
