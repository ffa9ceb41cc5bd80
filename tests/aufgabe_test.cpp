// The task link: what one face writes, every face reads back, and what a
// link's broken or unknown parts are told as.

#include "lessons/anzeige/aufgabe.h"
#include "lessons/anzeige/inflate.h"
#include "lessons/anzeige/komprimiert.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

using anzeige::Ansicht;
using anzeige::Aufgabe;
using search::Algorithm;

std::string wiederholt(std::string_view stueck, std::size_t mal) {
    std::string s;
    for (std::size_t i = 0; i < mal; ++i) {
        s += stueck;
    }
    return s;
}

// An Aufgabe that carries its own text, every other field left at its default.
Aufgabe eigen(std::string text) {
    Aufgabe a;
    a.text = Aufgabe::Text::eigen;
    a.eigenerText = std::move(text);
    return a;
}

// Each case is written as a fragment, then read back behind a leading '#'; it must come back equal
// and with no messages.
TEST(Aufgabe, RoundTrip) {
    Aufgabe schritte;
    schritte.ansicht = Ansicht::schritte;
    schritte.wort = "14159";
    schritte.verfahren = Algorithm::sunday;
    schritte.schritt = 12;
    Aufgabe voll = eigen("Fu\u00dfg\u00e4nger\u00fcberweg kostet 5 \u20ac & mehr = 100%#?");
    voll.ansicht = Ansicht::arbeitsblatt;
    voll.wort = "\u00fcber & = %";
    voll.verfahren = Algorithm::rabinKarp;
    voll.q = 2147483647;
    voll.start = 3;
    voll.schritt = 0;
    voll.sprache = "en";
    Aufgabe stellen;
    stellen.ansicht = Ansicht::geburtstag;
    stellen.text = Aufgabe::Text::piStellen;
    stellen.piStellen = 100000000;
    // 2,000 characters of two bytes each, and 2,000 random ASCII ones that
    // hardly compress.
    std::string zufall;
    // A fixed-seed linear congruential generator, so the text is the same on every run; ' ' + (x
    // >> 16) % 95 keeps each character in printable ASCII, 32 to 126.
    std::uint32_t x = 12345;
    for (int i = 0; i < 2000; ++i) {
        x = x * 1103515245u + 12345u;
        zufall += static_cast<char>(' ' + (x >> 16) % 95);
    }
    // The cases span the default task, every optional field set, q at 2147483647, pi digits, own
    // texts at exactly the 2,000-character limit in two-byte and three-byte characters, the empty
    // text and control characters.
    const std::vector<Aufgabe> faelle = {
        Aufgabe{},
        schritte,
        voll,
        stellen,
        eigen(wiederholt("\u00e4", 2000)),
        eigen(zufall),
        eigen(wiederholt("\u20ac", 2000)),
        eigen(""),
        eigen("\n\t\r"),
    };
    for (const Aufgabe& a : faelle) {
        const std::string fragment = anzeige::aufgabenFragment(a);
        SCOPED_TRACE(fragment);
        // Nothing in the fragment needs escaping in an address.
        EXPECT_EQ(fragment.find_first_of(" #?\u00e4"), std::string::npos);
        const anzeige::AufgabeGelesen g = anzeige::liesAufgabe("#" + fragment);
        EXPECT_EQ(g.fehler, std::vector<std::string>{});
        EXPECT_EQ(g.aufgabe, a);
    }
}

TEST(Aufgabe, WritesKeysInOrder) {
    Aufgabe a;
    a.ansicht = Ansicht::schritte;
    a.wort = "14159";
    a.verfahren = Algorithm::sunday;
    a.schritt = 12;
    EXPECT_EQ(anzeige::aufgabenFragment(a),
              "ansicht=schritte&wort=14159&verfahren=sunday&schritt=12");
    a.wort = "Stra\u00dfe (1)";
    a.verfahren = Algorithm::horspool;
    a.q = 7;
    a.start = 0;
    a.text = Aufgabe::Text::piStellen;
    a.piStellen = 1000;
    EXPECT_EQ(anzeige::aufgabenFragment(a),
              "ansicht=schritte&text=pi%3A1000&wort=Stra%C3%9Fe%20(1)&verfahren=boyer-moore&q=7&"
              "start=0&schritt=12");
}

// Each bad value or unknown key costs one message and is skipped, while the later wort=1 still
// applies; empty parts from "&&" or a trailing '&' draw no message. q=0 and 2147483648 fail where
// 2147483647 passes, start=-1 fails where 0 passes, and "1e3" is refused. A value is reported
// decoded when it decodes ("eigen:!!") and raw when it does not ("%E2%82").
TEST(Aufgabe, BrokenAndUnknownPartsArePassedOver) {
    struct Fall {
        std::string fragment;
        std::vector<std::string> fehler;
    };
    // Rebuild the exact German sentences, typographic quotes included, so the messages are
    // compared in full.
    const auto ungueltig = [](std::string wert, std::string schluessel) {
        return "Der Wert \u201E" + wert + "\u201C f\u00fcr \u201E" + schluessel +
               "\u201C ist ung\u00fcltig; er wird \u00fcbergangen.";
    };
    const auto unbekannt = [](std::string teil) {
        return "Der Link enth\u00e4lt einen unbekannten Teil \u201E" + teil +
               "\u201C; er wird \u00fcbergangen.";
    };
    const std::vector<Fall> faelle = {
        {"verfahren=quick&wort=1", {ungueltig("quick", "verfahren")}},
        {"xyz=1&wort=1", {unbekannt("xyz=1")}},
        {"xyz&&wort=1&", {unbekannt("xyz")}},
        {"q=0&wort=1&start=-1&schritt=1e3",
         {ungueltig("0", "q"), ungueltig("-1", "start"), ungueltig("1e3", "schritt")}},
        {"q=2147483648&wort=1", {ungueltig("2147483648", "q")}},
        {"ansicht=fenster&wort=1&lang=fr",
         {ungueltig("fenster", "ansicht"), ungueltig("fr", "lang")}},
        {"wort=%E2%82&wort=1", {ungueltig("%E2%82", "wort")}},
        {"wort=%G1&wort=1", {ungueltig("%G1", "wort")}},
        {"wort=1&text=pi:0", {ungueltig("pi:0", "text")}},
        {"wort=1&text=datei:/etc/passwd", {ungueltig("datei:/etc/passwd", "text")}},
        {"wort=1&text=eigen:%21%21", {ungueltig("eigen:!!", "text")}},
        {"wort=1&text=eigen:AAAA", {ungueltig("eigen:AAAA", "text")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fragment);
        const anzeige::AufgabeGelesen g = anzeige::liesAufgabe(f.fragment);
        EXPECT_EQ(g.fehler, f.fehler);
        // The good parts stand.
        EXPECT_EQ(g.aufgabe.wort, "1");
        EXPECT_EQ(g.aufgabe.ansicht, Ansicht::suche);
        EXPECT_EQ(g.aufgabe.text, Aufgabe::Text::pi);
        // Every optional field stays unset, since each bad value is dropped rather than defaulted.
        EXPECT_FALSE(g.aufgabe.verfahren || g.aufgabe.q || g.aufgabe.start || g.aufgabe.schritt);
    }
}

// Numbers in the message use German grouping (2.001). The writer drops an over-long own text and
// writes only the view, so the link opens pi.
TEST(Aufgabe, OverLongOwnTextIsRefused) {
    const std::string lang = wiederholt("\u00e4", 2001);
    EXPECT_EQ(anzeige::eigenerTextFehler(lang),
              "Der eigene Text hat 2.001 Zeichen; ein Link fasst h\u00f6chstens 2.000.");
    EXPECT_EQ(anzeige::eigenerTextFehler(wiederholt("\u00e4", 2000)), "");
    // Written, the link opens pi; read from a hand-made link, it is passed
    // over with its sentence, also when it unpacks into far more.
    EXPECT_EQ(anzeige::aufgabenFragment(eigen(lang)), "ansicht=suche");
    // A million '1's packs into a short link yet unpacks far past the limit; the reader must still
    // answer with the default task and one message.
    for (const std::string& text : {lang, std::string(1'000'000, '1')}) {
        const anzeige::AufgabeGelesen g =
            anzeige::liesAufgabe("text=eigen:" + anzeige::base64url(anzeige::deflateRoh(text)));
        EXPECT_EQ(g.aufgabe, Aufgabe{});
        EXPECT_EQ(g.fehler.size(), 1u);
        EXPECT_TRUE(
            g.fehler.at(0).starts_with("Der eigene Text im Link hat mehr als 2.000 Zeichen"))
            << g.fehler.at(0);
    }
}

// "\xfb\xff" encodes to "-_8", using the two URL characters that replace '+' and '/'. Of the
// broken inputs, a length of 5 leaves one character, which holds no whole byte; '=' padding and
// '+' are refused; "Zh" decodes 12 bits, 8 used, and the low four bits of 'h' (33, binary 100001)
// are not zero, while "Zg" ('g' is 32) ends in zero bits.
TEST(Komprimiert, Base64urlAgainstTheStandardsVectors) {
    // RFC 4648's test vectors, without padding, and the two url characters.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8"},
    };
    for (const auto& [roh, kodiert] : faelle) {
        EXPECT_EQ(anzeige::base64url(roh), kodiert);
        EXPECT_EQ(anzeige::ausBase64url(kodiert), roh);
    }
    for (const std::string_view kaputt : {"Zm9vY", "Zm9=", "Zm+v", "Zh"}) {
        EXPECT_FALSE(anzeige::ausBase64url(kaputt)) << kaputt;
    }
}

// The second argument caps the output size: 2,100 bytes of data inflate at a cap of 2,100 but not
// at 2,099, and a trailing byte or a lost last byte makes the stream broken.
TEST(Komprimiert, RawDeflateHasNoHeader) {
    // A stream of one final fixed-Huffman block of "a", as any raw DEFLATE
    // encoder may write it.
    EXPECT_EQ(anzeige::inflateRoh(std::string("\x4b\x04\x00", 3), 10), "a");
    const std::string daten = wiederholt("3,14159", 300);
    const std::string gepackt = anzeige::deflateRoh(daten);
    EXPECT_LT(gepackt.size(), daten.size() / 10);
    EXPECT_NE(static_cast<unsigned char>(gepackt[0]), 0x78); // no zlib header
    EXPECT_EQ(anzeige::inflateRoh(gepackt, daten.size()), daten);
    EXPECT_FALSE(anzeige::inflateRoh(gepackt, daten.size() - 1));
    EXPECT_FALSE(anzeige::inflateRoh(gepackt + "x", daten.size()));
    EXPECT_FALSE(anzeige::inflateRoh(gepackt.substr(0, gepackt.size() - 1), daten.size()));
}

} // namespace

namespace {

// zlib's raw DEFLATE at a level and strategy, the reference the browser
// edition's own decoder must read alike.
std::string zlibRoh(std::string_view daten, int stufe, int strategie) {
    // A windowBits of -15 tells zlib to write raw DEFLATE with no header or checksum; deflateBound
    // plus slack lets one Z_FINISH call write the whole stream, and total_out trims the buffer.
    z_stream z{};
    deflateInit2(&z, stufe, Z_DEFLATED, -15, 8, strategie);
    std::string aus(deflateBound(&z, static_cast<uLong>(daten.size())) + 16, '\0');
    z.next_in = reinterpret_cast<unsigned char*>(const_cast<char*>(daten.data()));
    z.avail_in = static_cast<uInt>(daten.size());
    z.next_out = reinterpret_cast<unsigned char*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    deflate(&z, Z_FINISH);
    aus.resize(z.total_out);
    deflateEnd(&z);
    return aus;
}

// The first 35,000 random bytes use all 256 values, the rest only 16, so the 70,000 bytes hold an
// incompressible stretch, a Huffman-friendly one, and more than one stored block at level 0.
TEST(Komprimiert, OwnDecoderReadsWhatZlibWrites) {
    std::string zufall;
    std::uint32_t x = 7;
    for (int i = 0; i < 70000; ++i) {
        x = x * 1103515245u + 12345u;
        zufall += static_cast<char>((x >> 16) & (i < 35000 ? 0xFF : 0x0F));
    }
    const std::vector<std::string> texte = {"",
                                            "a",
                                            "Fu\u00dfg\u00e4nger \u20ac",
                                            wiederholt("3,14159", 1000),
                                            zufall,
                                            wiederholt("\u00e4", 2000)};
    for (const std::string& t : texte) {
        // Twelve encodings of each text: level 0 stores, and the strategies force dynamic, fixed,
        // literal-only or run-length coding.
        for (const int strategie : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE}) {
            for (const int stufe : {0, 1, 9}) {
                const std::string gepackt = zlibRoh(t, stufe, strategie);
                // Set true first, so the test sees a successful decode clear it; it must be true
                // only when the cap, here one byte short, is what stopped the decoder.
                bool zuLang = true;
                EXPECT_EQ(anzeige::eigen::inflateRoh(gepackt, t.size(), zuLang), t);
                EXPECT_FALSE(zuLang);
                if (!t.empty()) {
                    EXPECT_FALSE(anzeige::eigen::inflateRoh(gepackt, t.size() - 1, zuLang));
                    EXPECT_TRUE(zuLang);
                    // Cut short or with a byte too many, it is broken, as
                    // zlib finds too.
                    for (const std::string& kaputt :
                         {gepackt.substr(0, gepackt.size() - 1), gepackt + "x"}) {
                        // With a cap one above the size, a broken stream must fail for its
                        // breakage, not the cap, and agree with the zlib-based inflateRoh.
                        EXPECT_EQ(anzeige::eigen::inflateRoh(kaputt, t.size() + 1, zuLang),
                                  anzeige::inflateRoh(kaputt, t.size() + 1));
                        EXPECT_FALSE(zuLang);
                    }
                }
            }
        }
        // Its stored blocks are raw DEFLATE to zlib.
        EXPECT_EQ(anzeige::inflateRoh(anzeige::eigen::deflateGespeichert(t), t.size()), t);
    }
    // Every byte flipped in a stream: both say broken, or both read the same.
    const std::string gepackt = zlibRoh(texte[3], 9, Z_DEFAULT_STRATEGY);
    // Three masks flip each byte of the packed text in turn; both decoders must give the same
    // optional, both empty or both the same string.
    for (std::size_t i = 0; i < gepackt.size(); ++i) {
        for (const unsigned char maske : {0x01, 0x10, 0xFF}) {
            std::string kaputt = gepackt;
            kaputt[i] = static_cast<char>(kaputt[i] ^ maske);
            bool zuLang = false;
            EXPECT_EQ(anzeige::eigen::inflateRoh(kaputt, 100000, zuLang),
                      anzeige::inflateRoh(kaputt, 100000))
                << i;
        }
    }
}

} // namespace
