#include "text/cp1252.h"
#include "text/decode.h"
#include "text/linebreaks.h"
#include "text/load.h"
#include "text/rtf.h"

#include <gtest/gtest.h>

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

// A fresh directory for files the tests make, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "text_test.XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        unlock(path_);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    // Gives back the permissions tests took away, so everything can go.
    static void unlock(const fs::path& p) {
        std::error_code ec;
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
        if (fs::is_directory(fs::symlink_status(p, ec))) {
            for (const auto& entry : fs::directory_iterator(p, ec)) {
                unlock(entry.path());
            }
        }
    }

    fs::path path_;
};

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
        {"utf8_outside_cp1252.txt", "??3 ?!"},
        {"utf8_bom.txt", "\xD6l"},
        {"cp1252.txt", "Gr\xFC\xDF"
                       "e \x80 \x93zitiert\x94"},
        {"utf16le_bom.txt", "K\xE4se \x80\r\nZeile"},
        {"utf16be_bom.txt", "Ma\xDF ? ?"},
        {"utf16le_odd_length.txt", "Ab?"},
        {"lf_only.txt", "eins\r\nzwei\r\n"},
        {"cr_only.txt", "eins\r\nzwei\r\n"},
        // LF CR is two breaks, CR LF one.
        {"mixed_breaks.txt", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {"empty.txt", ""},
        {"nul_bytes.bin", "a\0b\0\0c"s},
        {"pi_short.txt", "3.14159265358979"},
        {"rtf_hex_escape.rtf", "K\xE4se und \x80"},
        {"rtf_unicode.rtf", "5\x80 und ?, ? ok"},
        {"rtf_font_table.rtf", "Text nach den Tabellen"},
        {"rtf_paragraphs.rtf", "fett\r\nkursiv tief weiter\r\nZeile\tSpalte\r\nEnde {}\\ a\xA0"
                               "b cde"},
        {"rtf_pictures.rtf", "vormittenach"},
        // Malformed RTF is plain text, here UTF-8 with a break.
        {"rtf_unbalanced.rtf", "{\\rtf1 offen {\\b Gr\xFC\xDF"
                               "e}\r\n"},
        {"rtf_extra_brace.rtf", "{\\rtf1 a}} b"},
        {"rtf_bad_hex.rtf", "{\\rtf1 \\'zz}"},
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
    // One brace short: malformed, so the bytes themselves are the text.
    const std::string shallow = "{\\rtf1 " + open + "tief" + close;
    writeFile(dir.path() / "offen.rtf", shallow);
    EXPECT_EQ(loadText(dir.path() / "offen.rtf"), shallow);
}

TEST(RtfToText, NestingBeyondTheLimitIsMalformed) {
    // The outer group and kMaxRtfDepth - 1 more are the deepest allowed.
    const std::string atLimit =
        "{\\rtf1 " + std::string(kMaxRtfDepth - 1, '{') + "x" + std::string(kMaxRtfDepth, '}');
    EXPECT_EQ(rtfToText(atLimit), "x");
    // One more: the reader stops at once instead of growing its stack.
    const std::string beyond =
        "{\\rtf1 " + std::string(kMaxRtfDepth, '{') + "x" + std::string(kMaxRtfDepth + 1, '}');
    EXPECT_FALSE(rtfToText(beyond).has_value());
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

TEST(DecodeText, FastAsciiCheckAgreesWithPlainLoop) {
    auto reference = [](std::string_view s) {
        return std::none_of(s.begin(), s.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80 || c == '\r' || c == '\n';
        });
    };
    // One offending byte at every place around the block boundaries.
    for (const char bad : {'\r', '\n', '\x80', '\xFF'}) {
        for (std::size_t size : {0, 1, 127, 128, 129, 255, 256, 257, 300}) {
            const std::string clean(size, 'a');
            ASSERT_EQ(isAsciiWithoutBreaks(clean), reference(clean));
            for (std::size_t at = 0; at < size; ++at) {
                std::string s = clean;
                s[at] = bad;
                ASSERT_EQ(isAsciiWithoutBreaks(s), reference(s)) << "size " << size << " at " << at;
            }
        }
    }
    std::mt19937 random(42);
    for (int round = 0; round < 2000; ++round) {
        std::string s(random() % 400, '\0');
        for (char& c : s) {
            c = static_cast<char>(random() % 1000 == 0 ? random() % 256 : random() % 0x7F);
        }
        ASSERT_EQ(isAsciiWithoutBreaks(s), reference(s)) << "round " << round;
    }
}

TEST(DecodeText, OnlyValidUtf8IsReadAsUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"two bytes", "\xC3\xA4", "\xE4"},
        {"three bytes", "\xE2\x82\xAC", "\x80"},
        {"four bytes", "\xF0\x9F\x98\x80", "?"},
        {"overlong slash", "\xC0\xAF", "\xC0\xAF"},
        {"overlong three", "\xE0\x80\xAF", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        {"cut off at the end", "a\xE2\x82", "a\xE2\x82"},
        {"lone continuation", "a\x80z", "a\x80z"},
        {"valid then invalid", "\xC3\xA4\xFF", "\xC3\xA4\xFF"},
        {"BOM-less UTF-16 stays bytes", std::string("a\0b\0", 4), std::string("a\0b\0", 4)},
        {"BOM only", "\xEF\xBB\xBF", ""},
        {"UTF-8 BOM, malformed rest", "\xEF\xBB\xBF\xFF", "?"},
        {"RTF after a BOM is plain text", "\xEF\xBB\xBF{\\rtf1 a}", "{\\rtf1 a}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
    }
}

// ---------------------------------------------------------------- RTF

TEST(RtfToText, ConvertsControlWordsAndGroups) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"delimiter space is eaten", "{\\rtf1 \\b fett\\b0  dann}", "fett dann"},
        {"numeric parameter ends word", "{\\rtf1\\fs24x}", "x"},
        {"negative parameter", "{\\rtf1\\li-360 x}", "x"},
        {"hyphen without digits is text", "{\\rtf1\\b-x}", "-x"},
        {"\\uc0 has no fallback", "{\\rtf1\\uc0\\u228 x}", "\xE4x"},
        {"fallback \\'hh is skipped", "{\\rtf1\\u8364\\'80x}", "\x80x"},
        {"fallback ends at group end", "{\\rtf1{\\uc3\\u228 a}bc}",
         "\xE4"
         "bc"},
        {"\\u beyond the code page", "{\\rtf1\\u1082?}", "?"},
        {"\\* destination skipped", "{\\rtf1 a{\\*\\unknown b{c}}d}", "ad"},
        {"destination later in group", "{\\rtf1 a{\\f1\\fonttbl b}c}", "ac"},
        {"\\bin data may hold braces", "{\\rtf1{\\pict\\bin3 {}\\}x}", "x"},
        {"\\bin is one fallback character", "{\\rtf1\\u228\\bin1 ?x}", "\xE4x"},
        {"backslash newline is a break", "{\\rtf1 a\\\nb}", "a\r\nb"},
        {"raw breaks are no text", "{\\rtf1 a\r\nb\rc\nd}", "abcd"},
        {"symbols", "{\\rtf1\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
         "\x97\x96\x91\x92\x93\x94\x95"},
        {"trailing white space after the end", "{\\rtf1 a}\r\n \0", "a"},
        {"footer skipped", "{\\rtf1 a{\\footer b}c}", "ac"},
        {"object shows its result", "{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result b}}c}", "abc"},
        {"field shows its result", "{\\rtf1{\\field{\\fldinst HYPERLINK x}{\\fldrslt Link}}}",
         "Link"},
    };
    for (const auto& c : cases) {
        const auto text = rtfToText(c.rtf);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RtfToText, RefusesMalformed) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"end inside a group", "{\\rtf1 a{b}"},        {"extra closing brace", "{\\rtf1 a}}"},
        {"text after the end", "{\\rtf1 a}b"},         {"backslash at the end", "{\\rtf1 a\\"},
        {"hex escape cut off", "{\\rtf1 \\'4"},        {"hex escape not hex", "{\\rtf1 \\'g0}"},
        {"\\bin past the end", "{\\rtf1 \\bin99 ab}"},
    };
    for (const auto& [name, rtf] : cases) {
        EXPECT_FALSE(rtfToText(rtf).has_value()) << name;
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

TEST(SearchWord, ConvertsLikeTheText) {
    EXPECT_EQ(utf16ToCp1252(u"Gr\u00FC\u00DF"
                            u"e 5\u20AC \U0001F600"),
              "Gr\xFC\xDF"
              "e 5\x80 ?");
    EXPECT_EQ(utf8ToCp1252("Gr\u00FC\u00DF"
                           "e 5\u20AC \U0001F600"),
              "Gr\xFC\xDF"
              "e 5\x80 ?");
    EXPECT_EQ(utf16ToCp1252(u"\xD800x"), "?x"); // lone surrogate
    EXPECT_EQ(utf8ToCp1252("\xFFx"), "?x");
}

} // namespace
