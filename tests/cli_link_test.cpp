// trevalo-suche --link: the address, "#" and the fragment the page reads
// back into the same task, nothing else; a text too long for a link is
// refused with its reason.

#include "lessons/anzeige/aufgabe.h"
#include "support/befehl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A temporary file with the given bytes, removed in the destructor. Copying is deleted so that no
// two objects remove the same path.
class Datei {
public:
    explicit Datei(const std::string& bytes) {
        // mkstemp fills in the XXXXXX in place and creates the file under that unique name. The
        // descriptor is closed, and ofstream reopens the path in binary mode, so bytes such as
        // \r\n are written unchanged.
        std::string muster = (fs::temp_directory_path() / "cli_link_test.XXXXXX").string();
        ::close(::mkstemp(muster.data()));
        pfad_ = muster;
        std::ofstream(pfad_, std::ios::binary) << bytes;
    }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    ~Datei() { fs::remove(pfad_); }
    std::string pfad() const { return pfad_.string(); }

private:
    fs::path pfad_;
};

// Each case must exit with 0 and print exactly one line: the address, "#" and a fragment that
// liesAufgabe reads back, without errors, into the expected Aufgabe. The inputs differ from the
// task on purpose. The pi word "26.53" becomes "2653". The file's \r\n becomes \n in eigenerText.
TEST(CliLink, PrintsTheTaskLink) {
    const Datei pi("3,1415926535897932384626433832795\n");
    const Datei deutsch("Stra\u00dfe\r\n\u00fcber 5 \u20ac\n");
    using anzeige::Aufgabe;
    struct Fall {
        std::vector<std::string> argumente;
        Aufgabe erwartet;
    };
    Aufgabe schritte;
    schritte.ansicht = anzeige::Ansicht::schritte;
    schritte.wort = "14159";
    schritte.verfahren = search::Algorithm::sunday;
    schritte.schritt = 12;
    Aufgabe stellen;
    stellen.text = Aufgabe::Text::piStellen;
    stellen.piStellen = 31;
    stellen.wort = "2653";
    stellen.verfahren = search::Algorithm::rabinKarp;
    stellen.q = 13;
    stellen.start = 4;
    Aufgabe eigen;
    eigen.ansicht = anzeige::Ansicht::arbeitsblatt;
    eigen.text = Aufgabe::Text::eigen;
    // Line breaks as line feeds.
    eigen.eigenerText = "Stra\u00dfe\n\u00fcber 5 \u20ac\n";
    eigen.wort = "\u00fcber";
    // The third case passes the address with its value joined by "=" and already holding a
    // fragment. The output must still begin with the plain address and "#".
    const std::vector<Fall> faelle = {
        {{"--link", "https://schule.example/trevalo.html", "--ansicht", "schritte", "-a", "sunday",
          "--schritt", "12", "14159"},
         schritte},
        // The digits of the word only, as in any search in pi.
        {{"--link", "https://schule.example/trevalo.html", "-a", "rabin-karp", "--modul", "13",
          "--ab", "4", "26.53", pi.pfad()},
         stellen},
        {{"--link=https://schule.example/trevalo.html#alt", "--ansicht=arbeitsblatt", "\u00fcber",
          deutsch.pfad()},
         eigen},
    };
    for (const Fall& f : faelle) {
        const testhilfe::Ausgabe aus = testhilfe::trevaloSuche(f.argumente);
        SCOPED_TRACE(aus.out + aus.err);
        EXPECT_EQ(aus.status, 0);
        const std::string anfang = "https://schule.example/trevalo.html#";
        ASSERT_TRUE(aus.out.starts_with(anfang));
        ASSERT_TRUE(aus.out.ends_with("\n"));
        EXPECT_EQ(aus.out.find('\n'), aus.out.size() - 1);
        const anzeige::AufgabeGelesen g = anzeige::liesAufgabe(
            std::string_view(aus.out).substr(anfang.size(), aus.out.size() - anfang.size() - 1));
        EXPECT_EQ(g.fehler, std::vector<std::string>{});
        EXPECT_EQ(g.aufgabe, f.erwartet);
    }
    // With no other option the fragment holds only the view and the word, and a bare file name
    // serves as the address.
    EXPECT_EQ(testhilfe::trevaloSuche({"--link", "t.html", "14159"}).out,
              "t.html#ansicht=suche&wort=14159\n");
}

// 2001 copies of a two-byte UTF-8 character are reported as 2.001 characters, not 4002 bytes. The
// limit therefore counts characters, and the number is grouped with a dot. A refusal exits with 2
// and prints nothing on stdout. An unknown --ansicht value names that option. --schritt without
// --link is refused.
TEST(CliLink, RefusesWhatALinkCannotHold) {
    std::string lang;
    for (int i = 0; i < 2001; ++i) {
        lang += "\u00e4";
    }
    const Datei zuLang(lang);
    const testhilfe::Ausgabe aus =
        testhilfe::trevaloSuche({"--link", "t.html", "a", zuLang.pfad()});
    EXPECT_EQ(aus.status, 2);
    EXPECT_EQ(aus.out, "");
    EXPECT_EQ(aus.err, "trevalo-suche: Der eigene Text hat 2.001 Zeichen; ein Link fasst "
                       "h\u00f6chstens 2.000.\n");
    EXPECT_NE(testhilfe::trevaloSuche({"--link", "t.html", "--ansicht", "fenster", "1"})
                  .err.find("--ansicht"),
              std::string::npos);
    EXPECT_NE(testhilfe::trevaloSuche({"--schritt", "3", "1"}).err.find("nur mit --link"),
              std::string::npos);
}

} // namespace
