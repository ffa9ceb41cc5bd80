#pragma once
#include <QDialog>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The quick guide in the program's language (format::sprache()), looked up
// beside the program in `programmVerzeichnis` or in the installed data
// directory (trevalo::dataFile): "readme-en.txt" in English where it exists,
// else "liesmich.txt", so that a partial installation still shows a guide.
QString liesmichPfad(const QString& programmVerzeichnis);
// liesmichPfad of the running program's directory.
QString standardLiesmichPfad();

// The quick guide: the text file `liesmichPfad` (normally liesmich.txt beside
// the program), read-only, in a fixed-size window. The file is read once,
// when the window is created; a file that cannot be read leaves the text
// empty without a message. The memo never keeps the focus: it passes it on
// to BSchliessen, so its text can only be read and scrolled: the arrow keys,
// PageUp, PageDown, Home and End on the button scroll it.
class TLiesmichForm : public QDialog {
    Q_OBJECT
public:
    explicit TLiesmichForm(QWidget* parent = nullptr,
                           const QString& liesmichPfad = standardLiesmichPfad());

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate(const QString& liesmichPfad);
    void MliesmichEnter();
    // Scrolls the memo for the keys that would scroll it if it had the
    // focus; returns true for them.
    bool BSchliessenKeyPress(QKeyEvent* taste);
    void BSchliessenClick();
    void zeigePopupMenu(QWidget* quelle, const QPoint& position);

    QPlainTextEdit* Mliesmich;
    QPushButton* BSchliessen;
    QMenu* PopupMenu1;
    QAction* Schlieen1;
};
