#pragma once
// The language a user reads. German is the source language: every text is
// written in German where it is made, marked with `uebersetzt`, and looked
// up in the catalogue of the language (po/en.po, compiled in). A text the
// catalogue lacks stays German. The windows, the page and trevalo-suche ask
// the same catalogue, so they say the same sentence in either language.
//
// The language is one setting of the process, like its locale: the user
// picks it (the environment, "Ansicht → Sprache", the page's switch), and
// every sentence made afterwards follows it.

#include "common/uebersetzen.h"
#include "search/algorithms.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace format {

enum class Sprache { deutsch, englisch };

Sprache sprache();
void setzeSprache(Sprache sprache);

// "de", "en"; and back (also "de_DE.UTF-8", "en-GB": the part before "_",
// "-" or "."). None for any other language.
std::string_view sprachKuerzel(Sprache sprache);
std::optional<Sprache> spracheMitKuerzel(std::string_view kuerzel);

// The language the environment asks for, as gettext reads it: LANGUAGE (a
// ":"-separated list, its first German or English entry) unless the locale
// is C or POSIX, else the first set of LC_ALL, LC_MESSAGES and LANG. English
// for "en…", German for everything else. Null pointers count as unset.
Sprache spracheDerUmgebung(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang);
// The same with the process's environment.
Sprache spracheDerUmgebung();

// The text in the current language: the catalogue's translation of the
// German `deutsch`, or `deutsch` itself. The view stays valid for the
// process's life when `deutsch` does (a literal).
std::string_view uebersetzt(std::string_view deutsch);
std::string_view uebersetzt(std::string_view deutsch, Sprache sprache);

// uebersetzt as a string of its own, where one is needed.
std::string uebersetzung(std::string_view deutsch);

// The German text whose English translation `text` is, when it is one (a
// text shown before the language changed, read back to translate it anew).
std::optional<std::string_view> deutschesOriginal(std::string_view text);

// The pattern with "{0}", "{1}", … replaced by the values, so that a
// translation may put them in another order. "{{" stands for "{".
std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte);

// Marks a German text for the catalogue where it is written, when it is
// translated later, where it is shown (a table of texts).
using trevalo::zuUebersetzen;

// The text in the quotation marks of the language: „Wort“, “word”.
std::string inAnfuehrung(std::string_view text);

// uebersetzt(muster), then einsetzen.
std::string satzAus(std::string_view muster, std::initializer_list<std::string_view> werte);

// The algorithm's name as a reader sees it: "lineare Suche", "linear search".
std::string_view verfahrenName(search::Algorithm algorithmus);

// How many German texts the catalogue of `sprache` translates (0 for
// German): a guard that the catalogue was compiled in and parsed.
std::size_t katalogGroesse(Sprache sprache);

} // namespace format
