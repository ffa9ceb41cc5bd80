#include "text/cp1252.h"
#include "text/decode.h"
#include "text/load.h"
#include "text/look.h"
#include "text/normalise.h"
#include "text/rtf.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path fixture(const std::string& name) {
    return fs::path(TREVALO_FIXTURES) / "text" / name;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

using testhilfe::TempDir;

// ---------------------------------------------------------------- loading

struct Decoded {
    const char* fixture;
    std::string text;
};

TEST(LoadText, DecodesEveryFixture) {
    using namespace std::string_literals;
    const std::vector<Decoded> cases = {
        {"utf8_umlauts.txt", "Gr\xFC\xDF"
                             "e, \xC4pfel und 5 \x80"},
        {"utf8_outside_cp1252.txt", "\x81\x81"
                                    "3 \x81!"},
        {"utf8_bom.txt", "\xD6l"},
        {"cp1252.txt", "Gr\xFC\xDF"
                       "e \x80 \x93zitiert\x94"},
        {"utf16le_bom.txt", "K\xE4se \x80\r\nZeile"},
        {"utf16be_bom.txt", "Ma\xDF \x81 \x81"},
        {"utf16le_odd_length.txt", "Ab\x81"},
        {"lf_only.txt", "eins\r\nzwei\r\n"},
        {"cr_only.txt", "eins\r\nzwei\r\n"},
        // LF CR is two breaks, CR LF one.
        {"mixed_breaks.txt", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {"empty.txt", ""},
        {"nul_bytes.bin", "a\0b\0\0c"s},
        {"pi_short.txt", "3.14159265358979"},
        {"rtf_hex_escape.rtf", "K\xE4se und \x80"},
        {"rtf_unicode.rtf", "5\x80 und \x81, \x81 ok"},
        {"rtf_font_table.rtf", "Text nach den Tabellen"},
        {"rtf_paragraphs.rtf", "fett\r\nkursiv tief weiter\r\nZeile\tSpalte\r\nEnde {}\\ a\xA0"
                               "b cd-e"},
        {"rtf_pictures.rtf", "vormittenach"},
        // A fault ends the reading; the text before it stays. Raw bytes of
        // RTF are in its code page, here Windows-1252.
        {"rtf_unbalanced.rtf", "offen Gr\xC3\xBC\xC3\x9F"
                               "e"},
        {"rtf_extra_brace.rtf", "a"},
        {"rtf_bad_hex.rtf", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::string text;
        ASSERT_NO_THROW(text = loadText(fixture(c.fixture)));
        EXPECT_EQ(text, c.text);
    }
}

TEST(LoadText, RefusesWhatIsNoReadableText) {
    TempDir dir;
    const fs::path missing = dir.path() / "fehlt.txt";
    const fs::path directory = dir.path() / "ordner";
    fs::create_directory(directory);
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: 3 GiB of size, no blocks; refused by its size before reading.
    const fs::path huge = dir.path() / "riesig.txt";
    writeFile(huge, "");
    fs::resize_file(huge, std::uintmax_t{3} << 30);
    const fs::path locked = dir.path() / "gesperrt.txt";
    writeFile(locked, "geheim");
    fs::permissions(locked, fs::perms::none);
    const fs::path inLockedDir = dir.path() / "zu" / "datei.txt";
    fs::create_directory(inLockedDir.parent_path());
    writeFile(inLockedDir, "x");
    fs::permissions(inLockedDir.parent_path(), fs::perms::none);

    struct Refused {
        const char* name;
        fs::path file;
        const char* reason;
        bool needsNonRoot; // root reads files whatever their permissions
    };
    const std::vector<Refused> cases = {
        {"missing", missing, "nicht gefunden", false},
        {"missing directory on the way", dir.path() / "nichts" / "a.txt", "nicht gefunden", false},
        {"directory", directory, "keine gewöhnliche Datei", false},
        {"fifo", fifo, "keine gewöhnliche Datei", false},
        {"character device", "/dev/null", "keine gewöhnliche Datei", false},
        {"sparse 3 GiB", huge, "höchstens 2.147.483.647 Zeichen", false},
        {"no read permission", locked, "Berechtigung", true},
        {"directory without permission", inLockedDir, "Berechtigung", true},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && root) {
            continue;
        }
        try {
            (void)loadText(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const TextLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(LoadText, ReadsAFileThatReportsNoSize) {
    // Kernel files report size 0 but have content; so does a file that grows.
    const std::string text = loadText("/proc/self/status");
    EXPECT_NE(text.find("Name:"), std::string::npos);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(LoadText, DeepRtfNestingUsesNoCallStack) {
    constexpr int kDepth = 100'000;
    const std::string open(kDepth, '{');
    const std::string close(kDepth, '}');
    TempDir dir;
    writeFile(dir.path() / "tief.rtf", "{\\rtf1 " + open + "tief" + close + "}");
    EXPECT_EQ(loadText(dir.path() / "tief.rtf"), "tief");
    // One brace short: the text up to the end stays.
    writeFile(dir.path() / "offen.rtf", "{\\rtf1 " + open + "tief" + close);
    EXPECT_EQ(loadText(dir.path() / "offen.rtf"), "tief");
}

TEST(RtfToText, NestingBeyondTheLimitIsAFault) {
    // The outer group and kMaxRtfDepth - 1 more are the deepest allowed.
    const std::string atLimit =
        "{\\rtf1 " + std::string(kMaxRtfDepth - 1, '{') + "x" + std::string(kMaxRtfDepth, '}');
    EXPECT_EQ(rtfToText(atLimit), "x");
    // One more: the reader stops at once instead of growing its stack, and
    // keeps what it read.
    const std::string beyond =
        "{\\rtf1 a" + std::string(kMaxRtfDepth, '{') + "x" + std::string(kMaxRtfDepth + 1, '}');
    EXPECT_EQ(rtfToText(beyond), "a");
    // Inside a skipped destination groups cost no stack.
    const std::string skipped = "{\\rtf1 a{\\*\\x" + std::string(kMaxRtfDepth, '{') +
                                std::string(kMaxRtfDepth + 1, '}') + "b}";
    EXPECT_EQ(rtfToText(skipped), "ab");
}

// ---------------------------------------------------------------- decoding

TEST(DecodeText, AsciiWithoutBreaksIsTakenWithoutCopy) {
    std::string digits(1 << 20, '7');
    digits[0] = '3';
    digits[1] = '.';
    const char* before = digits.data();
    const std::string text = decodeText(std::move(digits));
    EXPECT_EQ(text.data(), before);
    EXPECT_EQ(text.size(), std::size_t{1} << 20);
}

// The block-wise checks of plain text against byte-by-byte loops: every
// offending byte at every place around their block boundaries, and random
// text with rare offenders.
TEST(DecodeText, FastAsciiChecksAgreeWithPlainLoops) {
    struct Check {
        const char* name;
        bool (*fast)(std::string_view);
        bool (*plainByte)(unsigned char);
        std::vector<char> offenders;
        std::vector<std::size_t> sizes;
    };
    const std::vector<Check> checks = {
        {"isAsciiWithoutBreaks",
         isAsciiWithoutBreaks,
         [](unsigned char c) { return c < 0x80 && c != '\r' && c != '\n' && c != 0; },
         // Tab and blank are no offenders here: the loops must agree on them too.
         {'\r', '\n', '\x80', '\xFF', '\0', '\t', ' '},
         {0, 1, 127, 128, 129, 255, 256, 257, 300}},
        {"isVisibleAscii",
         isVisibleAscii,
         [](unsigned char c) { return c >= 0x21 && c <= 0x7E; },
         {' ', '\t', '\r', '\n', '\0', '\x7F', '\x80', '\xA0', '\xFF'},
         {0, 1, 4095, 4096, 4097, 8193}},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        auto reference = [&](std::string_view s) {
            return std::all_of(s.begin(), s.end(), [&](char c) {
                return check.plainByte(static_cast<unsigned char>(c));
            });
        };
        for (const char bad : check.offenders) {
            for (const std::size_t size : check.sizes) {
                const std::string clean(size, 'a');
                ASSERT_EQ(check.fast(clean), reference(clean));
                for (std::size_t at = 0; at < size; at += at < 300 || size - at < 300 ? 1 : 97) {
                    std::string s = clean;
                    s[at] = bad;
                    ASSERT_EQ(check.fast(s), reference(s)) << "size " << size << " at " << at;
                }
            }
        }
        std::mt19937 random(42);
        for (int round = 0; round < 2000; ++round) {
            std::string s(random() % 5000, '\0');
            for (char& c : s) {
                c = static_cast<char>(random() % 3000 == 0 ? random() % 256
                                                           : 0x21 + random() % 0x5E);
            }
            ASSERT_EQ(check.fast(s), reference(s)) << "round " << round;
        }
    }
}

TEST(DecodeText, DetectsTheEncoding) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"UTF-8, two bytes", "\xC3\xA4", "\xE4"},
        {"UTF-8, three bytes", "\xE2\x82\xAC", "\x80"},
        {"UTF-8, four bytes: one replacement", "\xF0\x9F\x98\x80", "\x81"},
        // Each byte of no valid sequence is Windows-1252, the rest UTF-8.
        {"Windows-1252 file",
         "Gr\xFC\xDF"
         "e \x80",
         "Gr\xFC\xDF"
         "e \x80"},
        {"Windows-1252 line in UTF-8", "\xC3\xBC\r\nM\xFCller\r\n\xC3\xB6",
         "\xFC\r\nM\xFCller\r\n\xF6"},
        {"overlong form", "\xC0\xAF", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x81\x80\x80"}, // 0x90: undefined
        {"cut off at the end", "a\xE2\x82", "a\xE2\x82"},
        {"valid then invalid", "\xC3\xA4\xFF", "\xE4\xFF"},
        {"undefined Windows-1252 bytes", "\x81\x8D\x8F\x90\x9D", std::string(5, '\x81')},
        {"C1 controls of the undefined bytes", "\xC2\x81\xC2\x9D", "\x81\x81"},
        {"U+FFFD", "\xEF\xBF\xBD", "\x81"},
        {"literal question mark stays", "Warum?", "Warum?"},
        {"BOM only", "\xEF\xBB\xBF", ""},
        {"UTF-8 BOM, stray byte", "\xEF\xBB\xBF\xFFx", "\xFFx"},
        {"RTF after a BOM is plain text", "\xEF\xBB\xBF{\\rtf1 a}", "{\\rtf1 a}"},
        // UTF-16 without a mark, by its NUL bytes.
        {"UTF-16LE without BOM", "K\0\xE4\0s\0e\0\n\0"s, "K\xE4se\r\n"},
        {"UTF-16BE without BOM", "\0K\0\xE4\0s\0e"s, "K\xE4se"},
        {"UTF-16 without BOM, Cyrillic", "\x03\x04M\0a\0"s, "\x81Ma"},
        {"stray NULs are no UTF-16", "a\0b\0\0c"s, "a\0b\0\0c"s},
        {"one NUL in a text", "abc\0defgh"s, "abc\0defgh"s},
        {"UTF-16LE surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE!\0"s, "\x81!"},
        {"UTF-16LE lone surrogate", "\xFF\xFE\x3D\xD8!\0"s, "\x81!"},
        {"UTF-32LE with BOM", "\xFF\xFE\0\0\xE4\0\0\0\xC0\x03\0\0\x00\xF6\x01\0"s, "\xE4\x81\x81"},
        {"UTF-32BE with BOM", "\0\0\xFE\xFF\0\0\0\xE4\0\0\0a"s,
         "\xE4"
         "a"},
        {"UTF-32 past U+10FFFF, cut off", "\xFF\xFE\0\0\0\0\x11\0a"s, "\x81\x81"},
        // Composed (NFC) before the conversion.
        {"decomposed umlauts", "Mu\xCC\x88ller A\xCC\x8A", "M\xFCller \xC5"},
        {"decomposed in UTF-16", "\xFF\xFEu\0\x08\x03"s, "\xFC"},
        {"composed beyond the code page", "c\xCC\x8C", "\x81"},
        {"mark without a base", "\xCC\x88x", "\x81x"},
        // Soft hyphens are dropped in every encoding.
        {"soft hyphen UTF-8",
         "Sil\xC2\xAD"
         "be",
         "Silbe"},
        {"soft hyphen Windows-1252",
         "Sil\xAD"
         "be \xFC",
         "Silbe \xFC"},
        {"soft hyphen UTF-16", "\xFF\xFEy\0\xAD\0z\0"s, "yz"},
        {"soft hyphen before a mark", "u\xC2\xAD\xCC\x88", "\xFC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
    }
}

// The one-pass conversion of UTF-8 and Windows-1252 must equal the plain
// pipeline: every byte to Unicode, then normalised and converted.
TEST(DecodeText, OnePassAgreesWithThePipeline) {
    auto reference = [](const std::string& bytes) {
        std::string utf8;
        std::string_view rest = bytes;
        while (!rest.empty()) {
            const std::size_t len = utf8SequenceLength(rest);
            if (len == 0) {
                appendUtf8(utf8, cp1252ToUnicode(static_cast<unsigned char>(rest[0])));
                rest.remove_prefix(1);
            } else {
                utf8.append(rest.data(), len);
                rest.remove_prefix(len);
            }
        }
        return normaliseToText(utf8);
    };
    // Pieces that meet the fast path's edges: ASCII runs of every length,
    // stray bytes, characters in and beyond the code page, marks, breaks.
    const std::vector<std::string> pieces = {
        "a",        "abcdefghij",   "\r",           "\n",       "\r\n",
        "\xC3\xBC", "\xFC",         "\x80",         "\x81",     "\xAD",
        "\xC2\xAD", "\xE2\x82\xAC", "\xCC\x88",     "\xCF\x80", "\xF0\x9F\x98\x80",
        "\xE2",     "\xC2\x81",     "\xEF\xBF\xBD", "u",        " ",
        "\xC3",     "\xE4\xB8\x80"};
    std::mt19937 random(7);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        const int count = static_cast<int>(random() % 24);
        for (int k = 0; k < count; ++k) {
            bytes += pieces[random() % pieces.size()];
        }
        ASSERT_EQ(unicodeToText(bytes, 0, Encoding::Utf8), reference(bytes))
            << ::testing::PrintToString(bytes);
    }
}

// Why the one pass may skip composing: no character of Windows-1252 changes
// under NFC, and no two of them compose.
TEST(DecodeText, Cp1252TextIsAlreadyComposed) {
    std::string pairs;
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            appendUtf8(pairs, cp1252ToUnicode(static_cast<unsigned char>(a == 0 ? 1 : a)));
            appendUtf8(pairs, cp1252ToUnicode(static_cast<unsigned char>(b == 0 ? 1 : b)));
        }
    }
    utf8proc_uint8_t* composed = nullptr;
    const auto len =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(pairs.data()),
                     static_cast<utf8proc_ssize_t>(pairs.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    ASSERT_GT(len, 0);
    const std::string result(reinterpret_cast<const char*>(composed),
                             static_cast<std::size_t>(len));
    std::free(composed);
    EXPECT_TRUE(result == pairs);
}

TEST(DecodeText, ComposingKeepsLongStretchesBounded) {
    // 300,000 ideographs without ASCII and a decomposed umlaut at the end.
    std::string text;
    for (int i = 0; i < 300'000; ++i) {
        text += "\xE4\xB8\x80";
    }
    text += "u\xCC\x88";
    const std::string composed = composeWithoutSoftHyphens(text);
    EXPECT_EQ(composed.size(), text.size() - 1);
    EXPECT_EQ(composed.substr(composed.size() - 2), "\xC3\xBC");
}

// ---------------------------------------------------------------- RTF

TEST(RtfToText, ReadsWhatAPersonSees) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* text;
    };
    const std::vector<Case> cases = {
        // Tables: cells separated by a tab, rows ending with CR LF.
        {"table",
         "{\\rtf1\\trowd\\intbl Jahr\\cell Ereignis\\cell\\row\\intbl 1919\\cell "
         "Verfassung\\cell\\row\\pard Danach\\par}",
         "Jahr\tEreignis\r\n1919\tVerfassung\r\nDanach\r\n"},
        {"cell ending with \\par",
         "{\\rtf1{\\pard\\intbl a\\par\\cell}{\\pard\\intbl b\\par\\cell}"
         "\\row}",
         "a\tb\r\n"},
        {"two paragraphs in a cell", "{\\rtf1\\intbl a\\par b\\cell c\\cell\\row}",
         "a\r\nb\tc\r\n"},
        {"empty cells", "{\\rtf1\\intbl\\cell x\\cell\\cell\\row}", "\tx\t\r\n"},
        {"nested table",
         "{\\rtf1\\intbl 1923\\cell\\itap2 Inflation\\nestcell Putsch\\nestcell"
         "{\\*\\nesttableprops\\trowd\\nestrow}{\\nonesttables\\par}\\itap1 Ende\\cell\\row}",
         "1923\tInflation\tPutsch\r\nEnde\r\n"},
        // Text boxes and frames: their own paragraph where they are anchored.
        {"Word text box",
         "{\\rtf1 Vor{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 202}}"
         "{\\shptxt Im Kasten\\par}}{\\shprslt{\\*\\do\\dobxcolumn{\\dptxbx{\\dptxbxtext Alt}}}}}"
         "nach\\par}",
         "Vor\r\nIm Kasten\r\nnach\r\n"},
        {"text box in a shape group",
         "{\\rtf1 a{\\shpgrp{\\*\\shpinst{\\shp{\\*\\shpinst{\\shptxt Eins}}}{\\shp{\\*"
         "\\shpinst{\\shptxt Zwei}}}}}b}",
         "a\r\nEins\r\nZwei\r\nb"},
        {"drawing object text box",
         "{\\rtf1 a\\par{\\*\\do\\dobxpage{\\dptxbx{\\dptxbxtext Box}}}b}", "a\r\nBox\r\nb"},
        {"frame in a field result",
         "{\\rtf1{\\field{\\*\\fldinst SHAPE }{\\fldrslt{\\shp{\\*\\shpinst{\\shptxt "
         "Rahmen}}}}}Text}",
         "Rahmen\r\nText"},
        // Hidden text and tracked deletions are left out.
        {"hidden text", "{\\rtf1 L\\'f6sung zu 1:{\\v  L\\'f6sung: 7} 14\\v  x\\v0  y}",
         "L\xF6sung zu 1: 14 y"},
        {"hidden paragraph", "{\\rtf1 a\\par{\\v b\\par}c}", "a\r\nc"},
        {"\\plain ends hidden text", "{\\rtf1\\v a\\plain b}", "b"},
        {"tracked deletion", "{\\rtf1 alt{\\deleted\\revauthdel1 weg}{\\revised neu}}", "altneu"},
        // Footnotes: with or without \*, after the text, each on its own.
        {"footnote of LibreOffice and pandoc",
         "{\\rtf1 Satz{\\super\\chftn}{\\*\\footnote\\chftn\\~\\pard Note eins.} weiter.\\par "
         "Zwei{\\*\\footnote\\pard\\tab Note zwei.\\par}.\\par}",
         "Satz weiter.\r\nZwei.\r\nNote eins.\r\nNote zwei.\r\n"},
        {"footnote of Word", "{\\rtf1 Text{\\footnote\\pard{\\super\\chftn} Die Note.} Ende}",
         "Text Ende\r\nDie Note.\r\n"},
        {"hidden footnote mark context", "{\\rtf1{\\v x{\\footnote n}}y}", "y\r\nn\r\n"},
        // An unknown destination drops only itself.
        {"\\* destination skipped", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        {"\\* in the middle of a group", "{\\rtf1{\\b fett \\*\\unbekannt weiter} Ende}",
         "fett weiter Ende"},
        {"\\* at the top level", "{\\rtf1\\ansi\\*\\unbekannt Text}", "Text"},
        {"{\\* followed by text", "{\\rtf1 a{\\* b}c}", "ac"},
        {"known word after \\*", "{\\rtf1 a{\\*\\footnote n}b}", "ab\r\nn\r\n"},
        // Special characters.
        {"non-breaking hyphen", "{\\rtf1 Baden\\_W\\'fcrttemberg}", "Baden-W\xFCrttemberg"},
        {"no-break space", "{\\rtf1 a\\~b}",
         "a\xA0"
         "b"},
        {"soft hyphens in every form", "{\\rtf1 Sil\\-be Sil\\'adbe Sil\\u173?be}",
         "Silbe Silbe Silbe"},
        // Code pages of the document and the fonts.
        {"\\ansicpg1250", "{\\rtf1\\ansi\\ansicpg1250 \\'c8l\\'e1nek}", "\x81l\xE1nek"},
        {"\\fcharset of the font",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1\\'e8\\f0\\'e8}",
         "\x81\xE8"},
        {"Symbol bullet", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1\\'b7}\\tab a}",
         "\x95\ta"},
        {"Symbol bullet as \\u", "{\\rtf1{\\fonttbl{\\f1\\fnil Symbol;}}{\\f1\\u-3913?}}", "\x95"},
        {"Wingdings check mark",
         "{\\rtf1{\\fonttbl{\\f5\\fnil\\fcharset2 Wingdings;}}{\\f5\\'fc} "
         "{\\f5\\u252\\'fc}{\\f5 J}}",
         "\x81 \x81\x81"},
        {"symbol font, real character and space kept",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1 \\u8226? }}", "\x95 "},
        // Unicode.
        {"\\uN with fallback", "{\\rtf1\\u8364\\'80x}", "\x80x"},
        {"surrogate pair is one character", "{\\rtf1\\u-10179?\\u-8704?!}", "\x81!"},
        {"lone surrogate", "{\\rtf1\\u-10179? x}", "\x81 x"},
        {"beyond the code page", "{\\rtf1 Warum? \\u960?}", "Warum? \x81"},
        {"decomposed", "{\\rtf1 u\\u776?}", "\xFC"},
        // Breaks and the rest.
        {"page and section breaks", "{\\rtf1 a\\page b\\par\\page c\\sect d}", "a\r\nb\r\nc\r\nd"},
        {"delimiter space is eaten", "{\\rtf1 \\b fett\\b0  dann}", "fett dann"},
        {"numeric parameter ends word", "{\\rtf1\\fs24x}", "x"},
        {"negative parameter", "{\\rtf1\\li-360 x}", "x"},
        {"hyphen without digits is text", "{\\rtf1\\b-x}", "-x"},
        {"\\uc0 has no fallback", "{\\rtf1\\uc0\\u228 x}", "\xE4x"},
        {"fallback ends at group end", "{\\rtf1{\\uc3\\u228 a}bc}",
         "\xE4"
         "bc"},
        {"destination later in group", "{\\rtf1 a{\\f1\\fonttbl b}c}", "ac"},
        {"\\bin data may hold braces", "{\\rtf1{\\pict\\bin3 {}\\}x}", "x"},
        {"\\bin is one fallback character", "{\\rtf1\\u228\\bin1 ?x}", "\xE4x"},
        {"backslash newline is a break", "{\\rtf1 a\\\nb}", "a\r\nb"},
        {"raw breaks are no text", "{\\rtf1 a\r\nb\rc\nd}", "abcd"},
        {"symbols", "{\\rtf1\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
         "\x97\x96\x91\x92\x93\x94\x95"},
        {"footer skipped", "{\\rtf1 a{\\footer b}c}", "ac"},
        {"object shows its result", "{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result b}}c}", "abc"},
        {"field shows its result", "{\\rtf1{\\field{\\fldinst HYPERLINK x}{\\fldrslt Link}}}",
         "Link"},
        {"list text stays", "{\\rtf1{\\listtext\\'95\\tab}Punkt\\par}", "\x95\tPunkt\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtfToText(c.rtf), c.text) << c.name;
    }
}

TEST(RtfToText, DecodesCodePagesWithIconv) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* utf8;
    };
    const std::vector<Case> cases = {
        {"1250", "{\\rtf1\\ansi\\ansicpg1250 \\'c8l\\'e1nek, \\'a3\\'f3d\\'9f}",
         "\u010Cl\u00E1nek, \u0141\u00F3d\u017A"},
        {"1251", "{\\rtf1\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
         "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {"1253 by \\fcharset161",
         "{\\rtf1{\\fonttbl{\\f2\\fcharset161 Arial Greek;}}\\f2\\'e1\\'e2}", "\u03B1\u03B2"},
        {"1254 by \\cpg", "{\\rtf1{\\fonttbl{\\f0\\cpg1254 Arial;}}\\f0\\'f0\\'fd\\'fe}",
         "\u011F\u0131\u015F"},
        {"932, two bytes a character",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset128 MS Mincho;}}\\f1\\'82\\'a0x}", "\u3042x"},
        {"932, trail byte written as a letter", "{\\rtf1\\ansicpg932 \\'83A}", "\u30A2"},
        {"936", "{\\rtf1\\ansicpg936 \\'c4\\'e3\\'ba\\'c3}", "\u4F60\u597D"},
        {"raw bytes in the code page", "{\\rtf1\\ansicpg1251 \xcf}", "\u041F"},
        {"group end restores the font",
         "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f0{\\f1\\'e4}\\'e4}", "\u0434\u00E4"},
        {"undefined byte", "{\\rtf1\\ansicpg1253 \\'aa}", "\uFFFD"},
        {"unknown code page reads as 1252", "{\\rtf1\\ansicpg77777 \\'e4}", "\u00E4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtfToUnicode(c.rtf), c.utf8) << c.name;
    }
}

// rtfToText writes Windows-1252 directly while it can and turns to UTF-8 at
// the first character that needs normalising; the plain route is the UTF-8
// reader followed by normaliseToText. Random documents from pieces that
// enter and leave the direct route at every place (notes, cells, code pages,
// combining marks, soft hyphens, lone breaks, symbol fonts) agree.
TEST(RtfToText, DirectRouteEqualsThePlainRoute) {
    const std::vector<std::string> pieces = {
        "a",
        "u ",
        "\\u",
        "\\u228?",
        "\\u776?",
        "\\u173?",
        "\\u8364?",
        "\\u129?",
        "\\u10?",
        "\\u13?",
        "\\u65533?",
        "\\u-10179?",
        "\\u-9216?",
        "\\u8217 ",
        "\\u768?",
        "\\u7680?",
        "\\u256?",
        "\\'e4",
        "\\'ad",
        "\\'81",
        "\\'0d",
        "\\'0a",
        "\\'80",
        "\\'c8",
        "\\'82\\'a0",
        "\xe4",
        "\\~",
        "\\-",
        "\\_",
        "\\par ",
        "\\line ",
        "\\page ",
        "\\tab ",
        "\\cell ",
        "\\row ",
        "\\emdash ",
        "\\bullet ",
        "{",
        "}",
        "\\uc2 ",
        "\\uc0 ",
        "{\\*\\x y}",
        "\\v ",
        "\\v0 ",
        "\\f0 ",
        "\\f1 ",
        "\\f2 ",
        "\\f3 ",
        "\\plain ",
        "{\\footnote ",
        "{\\shptxt ",
        "\\ansicpg1251 ",
        "\\ansicpg1252 ",
        "\\\n",
        "\\deleted ",
        "{\\pict 0a}",
        "\\\\",
        "\\{",
        " ",
        "\r\n",
        "\\ansicpg932 ",
        "\x82\xa0",
        "\\u65536?",
        "\\u100000?",
        "\\u00228?",
        "\\u55296?",
        "\\u228 ?",
        "\\'E4",
        "\\lang-1031 ",
        "\\x12345678901234 ",
        "\\*",
        "{\\shpinst ",
        "{\\shpinst{a\\*\\foo\\shptxt b}}",
        "{\\v{a\\*\\foo\\v0 b}}",
    };
    const std::string head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 B;}"
                             "{\\f2 Symbol;}{\\f3\\fcharset128 M;}}";
    std::mt19937 random(20261215);
    for (int doc = 0; doc < 20000; ++doc) {
        std::string rtf = head;
        const std::size_t count = 1 + random() % 40;
        for (std::size_t k = 0; k < count; ++k) {
            rtf += pieces[random() % pieces.size()];
        }
        if (random() % 2 == 0) {
            rtf += "}}}}";
        }
        EXPECT_EQ(rtfToText(rtf), normaliseToText(rtfToUnicode(rtf))) << rtf;
    }
}

// The reader writes its text over the document behind the reading position;
// raw two-byte characters of a code page take three bytes in UTF-8, so the
// text outgrows what was read and must move out whole.
TEST(RtfToText, TextLongerThanItsSourceStaysWhole) {
    std::string rtf = "{\\rtf1\\ansicpg932 a";
    std::string utf8 = "a";
    for (int k = 0; k < 1000; ++k) {
        rtf += "\x82\xa0";
        utf8 += "\u3042";
    }
    rtf += "{\\footnote n}\\u776?b{\\*\\x " + std::string(4000, 'y') + "}}";
    utf8 += "\xCC\x88"
            "b\r\nn\r\n";
    EXPECT_EQ(rtfToUnicode(rtf), utf8);
    EXPECT_EQ(rtfToText(rtf), normaliseToText(utf8));
}

TEST(RtfToText, AFaultKeepsTheTextBeforeIt) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{\\rtf1 a{b}", "ab"},
        {"{\\rtf1 a}}b", "a"},
        {"{\\rtf1 a}b", "a"},
        {"{\\rtf1 a\\par b\\", "a\r\nb"},
        {"{\\rtf1 a\\'4", "a"},
        {"{\\rtf1 a\\'g0 b}", "a"},
        {"{\\rtf1 a\\bin99 ab}", "a"},
        {"{\\rtf1 a{\\*\\footnote n", "a\r\nn\r\n"},
        {"{\\rtf1 a\\u-10179", "a\x81"},
        {"{\\rtf1 a\\par\\trowd\\intbl x\\cell y", "a\r\nx\ty"},
    };
    for (const auto& [rtf, text] : cases) {
        EXPECT_EQ(rtfToText(rtf), text) << rtf;
    }
}

// Made once with LibreOffice (headless --convert-to rtf, from
// worksheet.fodt) and with pandoc (from worksheet.md); the .txt beside each
// is the text a person sees, in UTF-8 with LF and "�" for what Windows-1252
// lacks, so the same loader reads it as plain text.
TEST(LoadText, ReadsWorksheetsAsAPersonSeesThem) {
    for (const char* name : {"worksheet_libreoffice", "worksheet_pandoc"}) {
        SCOPED_TRACE(name);
        const std::string text = loadText(fixture(std::string(name) + ".rtf"));
        EXPECT_EQ(text, loadText(fixture(std::string(name) + ".txt")));
        EXPECT_EQ(text.find_first_of("{}\\"), std::string::npos); // no markup
    }
}

// ---------------------------------------------------------------- line breaks

TEST(NormaliseLineBreaks, ChecksTheLimitOnTheGrownText) {
    // "a\nb" grows to four characters.
    EXPECT_EQ(normaliseLineBreaks("a\nb", 4), "a\r\nb");
    EXPECT_THROW(normaliseLineBreaks("a\nb", 3), TextLoadError);
    // CR LF only: nothing grows and no copy is made.
    std::string crlf(1000, 'x');
    crlf += "\r\n";
    const char* before = crlf.data();
    EXPECT_EQ(normaliseLineBreaks(std::move(crlf), kMaxTextLength).data(), before);
    EXPECT_THROW(normaliseLineBreaks(std::string(10, 'x'), 9), TextLoadError);
}

// ---------------------------------------------------------------- search word

// Whether a loaded file looks like text: texts in every language and line
// ending do, a program and compressed data do not, an empty file is empty.
TEST(LookOf, TellsTextFromProgramsAndData) {
    EXPECT_EQ(lookOf(""), TextLook::empty);
    const std::string texte[] = {
        "3.14159265358979",
        "Zeile 1\r\nZeile 2\r\n\tein Tabulator\fneue Seite",
        // Cyrillic: every character outside the code page, one kReplacement each.
        std::string(200, kReplacement),
        // One escape sequence of a coloured log line in 40 characters.
        "\x1b[1mfett\x1b[0m und ein langer Rest der Zeile ohne Farbe",
    };
    for (const std::string& t : texte) {
        EXPECT_EQ(lookOf(t), TextLook::text) << t;
    }
    // The start of a program: NUL bytes and other controls; random bytes, as
    // compressed data, have 31 stray controls in every 256 byte values.
    std::string programm = "\x7f"
                           "ELF\x02\x01\x01";
    programm += std::string(57, '\0') + "\x03\x00\x3e\x00\x01";
    std::string zufall(100000, ' ');
    std::mt19937 zahlen(7);
    std::generate(zufall.begin(), zufall.end(), [&] { return static_cast<char>(zahlen()); });
    for (const std::string& t : {programm, zufall, std::string(1, '\0')}) {
        EXPECT_EQ(lookOf(t), TextLook::notText);
    }
    // The line: one in twenty.
    std::string grenze(19, 'a');
    grenze += '\x01';
    EXPECT_EQ(strayControls(grenze), 1);
    EXPECT_EQ(lookOf(grenze), TextLook::notText);
    grenze += 'a';
    EXPECT_EQ(lookOf(grenze), TextLook::text);
    // Only the first kLookSample characters count.
    std::string spaet(kLookSample, 'a');
    spaet += std::string(kLookSample, '\0');
    EXPECT_EQ(strayControls(spaet), 0);
    EXPECT_EQ(lookOf(spaet), TextLook::text);
}

// What a program file becomes when loaded does not look like text.
TEST(LookOf, AProgramLoadedIsNoText) {
    const testhilfe::TempDir dir;
    const fs::path datei = dir.path() / "programm";
    std::string bytes = "\x7f"
                        "ELF\x02\x01\x01";
    for (int i = 0; i < 2000; ++i) {
        bytes += std::string(6, '\0') + "\x48\x89\xe5\xc3" + static_cast<char>(i);
    }
    std::ofstream(datei, std::ios::binary) << bytes;
    EXPECT_EQ(lookOf(loadText(datei)), TextLook::notText);
}

TEST(SearchWord, ConvertsLikeTheText) {
    struct Case {
        const char* name;
        std::u16string word;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"code page",
         u"Gr\u00FC\u00DF"
         u"e 5\u20AC",
         "Gr\xFC\xDF"
         "e 5\x80"},
        {"outside: the replacement, never '?'", u"\u03C0 \U0001F600", "\x81 \x81"},
        {"lone surrogate", u"\xD800x", "\x81x"},
        {"decomposed", u"Mu\u0308ller", "M\xFCller"},
        {"soft hyphen", u"Sil\u00ADbe", "Silbe"},
        {"undefined code point", u"\u0081", "\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16ToText(c.word), c.bytes) << c.name;
    }
    // The word finds the character in a loaded text, and "?" does not.
    const std::string text = decodeText("Warum? \xCF\x80 Mu\xCC\x88ller");
    EXPECT_EQ(text.find(utf16ToText(u"\u03C0")), 7u);
    EXPECT_EQ(text.find(utf16ToText(u"M\u00FCller")), 9u);
    EXPECT_EQ(text.find(utf16ToText(u"?")), 5u);
    EXPECT_EQ(cp1252ToUnicode(static_cast<unsigned char>(kReplacement)), u'\uFFFD');
}

// A byte as a running text shows it: the code page's own character above
// 0x7F (not Latin-1's control), a control character as a space. (The step
// strip's display of a byte is the lesson model's, tested with it.)
TEST(Fliesstext, TheCodePageWholeAndTheControlCharacters) {
    struct Fall {
        unsigned char byte;
        const char* fliesstext;
    };
    // 0x81 is undefined, the stand-in for what the code page lacks.
    const Fall faelle[] = {
        {'a', "a"},       {' ', " "},       {'\t', " "},      {'\r', " "},      {'\n', " "},
        {0x00, " "},      {0x1F, " "},      {0x7F, " "},      {0x80, "\u20AC"}, {0x84, "\u201E"},
        {0x85, "\u2026"}, {0x93, "\u201C"}, {0x96, "\u2013"}, {0x97, "\u2014"}, {0x81, "\uFFFD"},
        {0xA0, "\u00A0"}, {0xFC, "\u00FC"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fliesstextZeichen(f.byte), f.fliesstext) << int{f.byte};
    }
}

} // namespace
