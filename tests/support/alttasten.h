#pragma once
// The Alt keys of a window, read from its captions: those of its controls and
// its menu bar share one set of letters, each menu's entries another. Used
// in both languages, so the English captions' letters are checked as well.

#include "format/sprache.h"
#include "sprache/fensteruebersetzer.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>

namespace testhilfe {

// The letter after the "&" of a caption ("&&" is a plain ampersand), or 0.
inline QChar altTaste(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// Each letter given twice among `texte`, as "Alt+x: „a“ / „b“ (wo)".
inline QStringList doppelteAltTasten(const QStringList& texte, const QString& wo) {
    std::map<QChar, QString> vergeben;
    QStringList doppelt;
    for (const QString& text : texte) {
        const QChar taste = altTaste(text);
        if (taste.isNull()) {
            continue;
        }
        const auto [alt, neu] = vergeben.emplace(taste, text);
        if (!neu) {
            doppelt << QStringLiteral("Alt+%1: „%2“ / „%3“ (%4)").arg(taste, alt->second, text, wo);
        }
    }
    return doppelt;
}

// The Alt keys given twice in `fenster` (its own controls, not those of the
// windows it owns): among its buttons (hidden ones too: they appear while
// the window works), the labels of a buddy, group boxes and its menu bar's
// titles; and among the entries of each of its menus.
inline QStringList doppelteAltTasten(QWidget* fenster) {
    const auto eigen = [fenster](const QWidget* w) { return w->window() == fenster; };
    QStringList texte;
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>()) {
        if (eigen(knopf)) {
            texte << knopf->text();
        }
    }
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        if (eigen(label) && label->buddy()) {
            texte << label->text();
        }
    }
    for (QGroupBox* gruppe : fenster->findChildren<QGroupBox*>()) {
        if (eigen(gruppe)) {
            texte << gruppe->title();
        }
    }
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>()) {
        if (eigen(leiste)) {
            for (QAction* titel : leiste->actions()) {
                texte << titel->text();
            }
        }
    }
    QStringList doppelt = doppelteAltTasten(texte, fenster->objectName());
    // A menu is a window of its own; it belongs to the window it (or the
    // menu it is a submenu of) opens from.
    for (QMenu* menue : fenster->findChildren<QMenu*>()) {
        const QWidget* von = menue->parentWidget();
        while (qobject_cast<const QMenu*>(von) != nullptr) {
            von = von->parentWidget();
        }
        if (von == nullptr || von->window() != fenster) {
            continue;
        }
        QStringList eintraege;
        for (QAction* eintrag : menue->actions()) {
            eintraege << eintrag->text();
        }
        doppelt << doppelteAltTasten(eintraege, menue->objectName());
    }
    return doppelt;
}

// The window's captions that carry an Alt key, its menus' entries included.
inline QStringList kuerzeltexte(QWidget* fenster) {
    QStringList texte;
    for (QObject* o : fenster->findChildren<QObject*>()) {
        QString text;
        if (auto* knopf = qobject_cast<QAbstractButton*>(o)) {
            text = knopf->text();
        } else if (auto* label = qobject_cast<QLabel*>(o)) {
            text = label->text();
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(o)) {
            text = gruppe->title();
        } else if (auto* aktion = qobject_cast<QAction*>(o)) {
            text = aktion->text();
        }
        if (!altTaste(text).isNull()) {
            texte << text;
        }
    }
    return texte;
}

// The Alt keys given twice in `fenster`, first in German, then in English
// (the window translated as a switch of the language does); German again
// afterwards. A window whose captions stayed German is reported too, as
// then English was not checked at all.
inline QStringList doppelteAltTastenBeiderSprachen(QWidget* fenster) {
    struct ZurueckAufDeutsch {
        QWidget* fenster;
        ~ZurueckAufDeutsch() {
            format::setzeSprache(format::Sprache::deutsch);
            uebersetzeFenster(fenster);
        }
    };
    format::setzeSprache(format::Sprache::deutsch);
    QStringList doppelt = doppelteAltTasten(fenster);
    const QStringList deutsch = kuerzeltexte(fenster);
    const ZurueckAufDeutsch zurueck{fenster};
    format::setzeSprache(format::Sprache::englisch);
    uebersetzeFenster(fenster);
    doppelt << doppelteAltTasten(fenster);
    if (kuerzeltexte(fenster) == deutsch) {
        doppelt << QStringLiteral("%1: keine englischen Beschriftungen").arg(fenster->objectName());
    }
    return doppelt;
}

} // namespace testhilfe
