/*
 * Declares the Hauptfenster that lesson windows see. Each override is served by a TMainForm held
 * by reference, which the constructor also makes the QObject parent.
 */
#pragma once
#include "lessons/Hauptfenster.h"

class TMainForm;

// The main window as the lesson windows see it.
class THauptfensterZugang : public Hauptfenster {
    Q_OBJECT
public:
    explicit THauptfensterZugang(TMainForm& form);

    std::string_view text() const override;
    bool piModus() const override;
    std::string suchwort() const override;
    bool linearGewaehlt() const override;
    std::int64_t suchStart() const override;
    std::optional<Suchlauf> letzterSuchlauf() const override;
    void zeigeBereich(std::int64_t start, std::int64_t laenge) override;
    void sucheNach(const QString& wort) override;
    void ladeDatei(const QString& datei) override;
    void ladeDateiOhneAktivieren(const QString& datei) override;
    void sucheNachOhneAktivieren(const QString& wort) override;
    QFont dialogSchrift() const override;
    QFont textSchrift() const override;
    void meldung(QWidget* anlass, QMessageBox::Icon symbol, const QString& titel,
                 const QString& text) override;
    QString speicherOrt(QWidget* eltern, const QString& titel, const QString& vorschlag,
                        const QString& filter) override;
    bool frage(QWidget* eltern, const QString& titel, const QString& text) override;

private:
    // This is a reference, not ownership; as parent, the form also deletes this object.
    TMainForm& form_;
    // Empty until a search reports its run, and empty again after textWirdErsetzt.
    std::optional<Suchlauf> letzterSuchlauf_;
};
