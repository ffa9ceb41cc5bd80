// The search word's digits in pi mode (the lesson model's filter, which the
// main window, trevalo-suche and the browser share): every decimal digit of
// any script becomes its ASCII digit, everything else is dropped and said so.

#include "lessons/anzeige/ziffern.h"
#include "text/utf8.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(Ziffern, DigitsOfEveryScriptBecomeAsciiTheRestIsDropped) {
    struct Fall {
        const char* eingabe;
        const char* ziffern;
        bool verworfen;
    };
    const Fall faelle[] = {
        {"", "", false},
        {"0123456789", "0123456789", false},
        {"12ab3 4x\u20AC", "1234", true},
        {"\u0663\u0661\u0664", "314", false}, // Arabic-Indic
        {"\u06F1\u06F2\u06F9", "129", false}, // Extended Arabic-Indic (Persian)
        {"\u0967\u0968\u0966", "120", false}, // Devanagari
        {"\u09E6\u09EF", "09", false},        // Bengali
        {"\u0E57", "7", false},               // Thai
        {"\uFF17\uFF18", "78", false},        // fullwidth
        {"\U0001D7CE\U0001D7D7\U0001D7F6\U0001D7FF", "0909",
         false},                               // mathematical, first and last run
        {"\U0001E950\U0001E959", "09", false}, // Adlam, beyond the first plane
        {"\u00B2\u2163\u00BD", "", true},      // superscript, Roman numeral, fraction: not decimal
        {"3\u066B14", "314", true},            // the Arabic decimal separator is no digit
        {"1\xFF"
         "2\xE2\x82",
         "12", true}, // malformed bytes, a cut-off sequence
    };
    for (const Fall& f : faelle) {
        const anzeige::ZiffernWort z = anzeige::nurZiffern(f.eingabe);
        EXPECT_EQ(z.ziffern, f.ziffern) << f.eingabe;
        EXPECT_EQ(z.verworfen(), f.verworfen) << f.eingabe;
    }
}

// Wherever Unicode itself says which ASCII digit a character stands for (its
// compatibility decomposition, as for the fullwidth and the mathematical
// digits), the digit is that one; and exactly the characters of category Nd
// give a digit at all.
TEST(Ziffern, AgreesWithUnicodesOwnDecompositions) {
    int zerlegt = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const std::optional<char> ziffer = anzeige::asciiZiffer(c);
        const bool nd = utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ND;
        ASSERT_EQ(ziffer.has_value(), nd) << std::hex << static_cast<unsigned>(c);
        if (!nd) {
            continue;
        }
        std::string utf8;
        appendUtf8(utf8, c);
        utf8proc_uint8_t* nfkd = nullptr;
        const utf8proc_ssize_t n = utf8proc_map(
            reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
            static_cast<utf8proc_ssize_t>(utf8.size()), &nfkd,
            static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT));
        ASSERT_GE(n, 1);
        if (n == 1 && nfkd[0] >= '0' && nfkd[0] <= '9') {
            EXPECT_EQ(*ziffer, static_cast<char>(nfkd[0])) << std::hex << static_cast<unsigned>(c);
            ++zerlegt;
        }
        std::free(nfkd);
    }
    EXPECT_GE(zerlegt, 60); // ASCII, fullwidth and the five mathematical runs
}

} // namespace
