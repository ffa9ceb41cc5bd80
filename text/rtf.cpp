#include "text/rtf.h"

#include "text/bytes.h"
#include "text/cp1252.h"
#include "text/normalise.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using textbytes::bytesEqual;
using textbytes::bytesHigh;

// What a control word means to the reader.
enum class Word : std::uint8_t {
    Unknown,
    // Destinations
    Skip,      // no body text inside, whatever it holds
    Container, // no text of its own, but text boxes inside it (\shpinst, \do)
    BoxText,   // a text box's text: its own paragraph
    Footnote,  // collected, follows the text
    FontTable,
    Known, // a destination read like the body (\nesttableprops)
    // Characters and breaks
    Par,
    Page,
    Tab,
    Cell,
    Row,
    Char, // one fixed character, in kChars
    // State
    Unicode,
    Uc,
    Bin,
    Hidden,
    Deleted,
    Plain,
    Font,
    DefaultFont,
    AnsiCodePage,
    Charset,
    CodePageOfFont,
    Ansi,
    Mac,
    Pc,
    Pca,
};

struct Entry {
    std::string_view word;
    Word kind;
    char32_t c = 0;
};

constexpr Entry kWords[] = {
    // Skipped destinations (an unknown {\*\dest ...} group is skipped too).
    {"fonttbl", Word::FontTable},
    {"colortbl", Word::Skip},
    {"stylesheet", Word::Skip},
    {"info", Word::Skip},
    {"pict", Word::Skip},
    {"header", Word::Skip},
    {"headerl", Word::Skip},
    {"headerr", Word::Skip},
    {"headerf", Word::Skip},
    {"footer", Word::Skip},
    {"footerl", Word::Skip},
    {"footerr", Word::Skip},
    {"footerf", Word::Skip},
    {"objdata", Word::Skip},
    {"listtable", Word::Skip},
    {"listoverridetable", Word::Skip},
    {"revtbl", Word::Skip},
    {"rsidtbl", Word::Skip},
    {"filetbl", Word::Skip},
    {"fldinst", Word::Skip},
    {"themedata", Word::Skip},
    {"generator", Word::Skip},
    {"xmlnstbl", Word::Skip},
    {"shprslt", Word::Skip},
    {"nonshppict", Word::Skip},
    {"nonesttables", Word::Skip},
    {"sp", Word::Skip},
    {"sn", Word::Skip},
    {"sv", Word::Skip},
    {"ftnsep", Word::Skip},
    {"ftnsepc", Word::Skip},
    {"ftncn", Word::Skip},
    {"aftnsep", Word::Skip},
    {"aftnsepc", Word::Skip},
    {"aftncn", Word::Skip},
    {"annotation", Word::Skip},
    {"xe", Word::Skip},
    {"tc", Word::Skip},
    {"tcn", Word::Skip},
    {"pgdsctbl", Word::Skip},
    {"latentstyles", Word::Skip},
    {"datastore", Word::Skip},
    {"template", Word::Skip},
    {"bkmkstart", Word::Skip},
    {"bkmkend", Word::Skip},
    {"objclass", Word::Skip},
    {"objname", Word::Skip},
    {"shpinst", Word::Container},
    {"shpgrp", Word::Container},
    {"do", Word::Container},
    {"shptxt", Word::BoxText},
    {"dptxbxtext", Word::BoxText},
    {"footnote", Word::Footnote},
    {"nesttableprops", Word::Known},
    // Breaks and characters
    {"par", Word::Par},
    {"line", Word::Par},
    {"sect", Word::Par},
    {"page", Word::Page},
    {"column", Word::Page},
    {"tab", Word::Tab},
    {"cell", Word::Cell},
    {"nestcell", Word::Cell},
    {"row", Word::Row},
    {"nestrow", Word::Row},
    {"emdash", Word::Char, 0x2014},
    {"endash", Word::Char, 0x2013},
    {"lquote", Word::Char, 0x2018},
    {"rquote", Word::Char, 0x2019},
    {"ldblquote", Word::Char, 0x201C},
    {"rdblquote", Word::Char, 0x201D},
    {"bullet", Word::Char, 0x2022},
    {"emspace", Word::Char, ' '},
    {"enspace", Word::Char, ' '},
    {"qmspace", Word::Char, ' '},
    // State
    {"u", Word::Unicode},
    {"uc", Word::Uc},
    {"bin", Word::Bin},
    {"v", Word::Hidden},
    {"deleted", Word::Deleted},
    {"plain", Word::Plain},
    {"f", Word::Font},
    {"deff", Word::DefaultFont},
    {"ansicpg", Word::AnsiCodePage},
    {"fcharset", Word::Charset},
    {"cpg", Word::CodePageOfFont},
    {"ansi", Word::Ansi},
    {"mac", Word::Mac},
    {"pc", Word::Pc},
    {"pca", Word::Pca},
};

// The hash of a control word: its length and first eight letters, mixed by
// one multiplication. Reads eight bytes from `word` (a word inside the
// document is loaded in one piece; padded with anything past its end).
inline std::uint32_t wordHash(const char* word, std::size_t length) {
    std::uint64_t x;
    std::memcpy(&x, word, 8);
    if (length < 8) {
        const std::uint64_t keep = ~0ULL >> (64 - 8 * length);
        x &= std::endian::native == std::endian::little ? keep : ~(~0ULL >> (8 * length));
    }
    x ^= static_cast<std::uint64_t>(length) << 59;
    return static_cast<std::uint32_t>((x * 0x9E3779B97F4A7C15ULL) >> 32);
}

// The hash of a word that may stand at the end of the data.
inline std::uint32_t wordHashNearEnd(const char* word, std::size_t length, std::size_t readable) {
    if (readable >= 8) {
        return wordHash(word, length);
    }
    char padded[8] = {};
    std::memcpy(padded, word, readable);
    return wordHash(padded, length);
}

// Control words looked up by their hash in an open-addressing table; a
// document has millions of control words, most of them formatting that
// misses at the first empty slot.
class WordTable {
public:
    WordTable() {
        for (const Entry& e : kWords) {
            const std::uint32_t h = wordHashNearEnd(e.word.data(), e.word.size(), e.word.size());
            std::size_t i = h & kMask;
            while (slots_[i].entry != nullptr) {
                i = (i + 1) & kMask;
            }
            slots_[i] = {h, &e};
        }
    }
    const Entry* find(std::string_view word, std::uint32_t hash) const {
        for (std::size_t i = hash & kMask;; i = (i + 1) & kMask) {
            const Slot& s = slots_[i];
            if (s.entry == nullptr || (s.hash == hash && same(s.entry->word, word))) {
                return s.entry;
            }
        }
    }

private:
    // Control words are short: a loop beats a call to memcmp.
    static bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    struct Slot {
        std::uint32_t hash = 0;
        const Entry* entry = nullptr;
    };
    static constexpr std::size_t kMask = 1023;
    std::array<Slot, kMask + 1> slots_{};
};

// The code page of a Windows character set (\fcharset); 0 for none.
int codePageOfCharset(long charset) {
    switch (charset) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

enum class Symbols : std::uint8_t {
    None,
    Symbol, // the Symbol font: its bullet is "•"
    Other,  // Wingdings and other symbol fonts: no letters at all
};

struct Font {
    long charset = -1;
    int cpg = 0;
    std::string name;
    bool named = false; // the name ended with ';'
};

enum class Dest : std::uint8_t { Text, Container, Skip, FontTable };

// State a group inherits from its parent and restores on '}'. 16 bytes.
struct Group {
    std::int32_t font = -1;
    std::uint16_t uc = 1; // fallback characters after each \uN
    Dest dest = Dest::Text;
    bool hidden = false;
    bool deleted = false;
    bool note = false; // the group that began a footnote
    bool box = false;  // the group that began a text box
    bool toNotes = false;
};

bool isLetter(char c) {
    return static_cast<unsigned char>((c | 0x20) - 'a') < 26;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// First index at or after i whose byte is '\\', '{' or '}': what a skipped
// group must still look at. Pictures in hex fill most of a large document,
// so this runs 16 bytes a step where SSE2 is there (every x86-64).
std::size_t findBraceOrBackslash(const char* p, std::size_t i, std::size_t n) {
#ifdef __SSE2__
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(x, backslash),
                         _mm_or_si128(_mm_cmpeq_epi8(x, open), _mm_cmpeq_epi8(x, close)));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t x = textbytes::load8(p + i);
        if ((bytesEqual(x, '\\') | bytesEqual(x, '{') | bytesEqual(x, '}')) != 0) {
            break;
        }
    }
    while (i < n && p[i] != '\\' && p[i] != '{' && p[i] != '}') {
        ++i;
    }
    return i;
}

// End of a run of plain ASCII text from i: no '\\', '{', '}', CR, LF, NUL
// and nothing >= 0x80.
std::size_t endOfAsciiRun(const char* p, std::size_t i, std::size_t n) {
#ifdef __SSE2__
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    // Signed bytes below 14: NUL to CR, and every byte >= 0x80. The controls
    // between them (a tab) end the run too and are taken one by one.
    const __m128i low = _mm_set1_epi8(14);
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, backslash), _mm_cmpeq_epi8(x, open)),
                         _mm_or_si128(_mm_cmpeq_epi8(x, close), _mm_cmplt_epi8(x, low)));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t x = textbytes::load8(p + i);
        if ((bytesHigh(x) | bytesEqual(x, '\\') | bytesEqual(x, '{') | bytesEqual(x, '}') |
             bytesEqual(x, '\r') | bytesEqual(x, '\n') | bytesEqual(x, 0)) != 0) {
            break;
        }
    }
    while (i < n) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c >= 0x80 || c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n' || c == 0) {
            break;
        }
        ++i;
    }
    return i;
}

// A character of the Basic Multilingual Plane: no surrogate, which \uN
// writes as two words.
bool isBmpCharacter(long long code) {
    return code >= 0 && code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
}

bool endsWithBreak(const std::string& s) {
    return s.size() >= 2 && s[s.size() - 2] == '\r' && s[s.size() - 1] == '\n';
}

// A character written as its Windows-1252 byte by the direct route: one the
// byte maps back to (so the text can still become UTF-8 exactly), and not
// the soft hyphen, which normalising drops. Text of only such characters is
// the same under NFC (none of them is a combining mark or composes with
// another), so it needs no normalising but its line breaks.
int directByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF && c != 0xAD)) {
        return static_cast<int>(c);
    }
    if (c == 0xAD) {
        return -1;
    }
    const int b = cp1252ByteOf(c);
    return b >= 0 && cp1252ToUnicode(static_cast<unsigned char>(b)) == c ? b : -1;
}

// The reader's text: UTF-8, or, on the direct route, Windows-1252 for as long
// as every character has a direct byte.
struct ReaderText {
    std::string text;
    bool cp1252 = false;
    bool loneBreaks = false; // a CR or LF was written on its own
};

class Parser {
public:
    // direct: write Windows-1252 while every character allows it (see
    // directByteOf); else UTF-8 throughout. The text is written over the
    // document itself, behind the reading position.
    // fast: the shortcuts for the common cases (runs of text, formatting
    // words, \uN, Windows-1252 bytes, the text written over the document);
    // without them every byte takes the general way, which the tests
    // compare them with.
    Parser(std::string doc, bool direct, bool fast)
        : doc_(std::move(doc))
        , in_(doc_)
        , buf_(doc_.data())
        , direct_(direct)
        , fast_(fast) {
        if (!fast_) {
            spill();
        }
    }

    ReaderText run();

private:
    // Reads tokens until the document's last brace, the end or a fault.
    // kFast: fast_, fixed at compile time for the main loop. Each kind of
    // token has its method below; those returning bool return false to stop
    // the reading (a fault, or the document's end).
    template <bool kFast> void parse();
    // What takeRun did at the reading position.
    enum class Run { None, Taken, End };
    // A run of bytes no token begins in: skipped in a group without text,
    // copied as a whole in body text (kFast only).
    template <bool kFast> [[gnu::always_inline]] inline Run takeRun();
    [[gnu::always_inline]] inline bool openBrace();
    [[gnu::always_inline]] inline bool closeBrace();
    // After a backslash: a control word or symbol, or one of the shortcuts.
    template <bool kFast> [[gnu::always_inline]] inline bool backslash();
    template <bool kFast> bool word();
    // \'hh of body text in Windows-1252, as controlSymbol and putByte would
    // take it; false when it is none, with nothing read.
    [[gnu::always_inline]] inline bool fastHexByte();
    // \uN of body text written as digits only, as controlWord would take it;
    // false when it is none, with nothing read.
    [[gnu::always_inline]] inline bool fastUnicodeDigits();
    // A character of the Basic Multilingual Plane from \uN in body text,
    // then its fallback; the reading goes on at `after`. False when the
    // current font has symbols, with nothing done.
    [[gnu::always_inline]] inline bool takeUnicode(char32_t code, std::size_t after);
    // A byte that is no token: text, a font's name, or nothing.
    [[gnu::always_inline]] inline void plainByte(char c);
    [[gnu::always_inline]] inline void openGroup();
    [[gnu::always_inline]] inline void closeGroup();
    bool controlWord(const Entry* entry, bool hasParam, long long param);
    bool binary(long long param);
    void fontTableWord(Word kind, long value, bool starred);
    void destinationWord(Word kind, bool starred);
    void textWord(Word kind, const Entry* entry, bool hasParam, long long param);
    void formatWord(Word kind, bool hasParam, long long param, long value);
    void codePageWord(Word kind, long value);
    bool controlSymbol(char c);
    // Nothing waits for the next token: no fallback to skip, no {\* without
    // its word, no bytes for their code page, no high surrogate. The
    // shortcuts of the main loop hold only then.
    bool quiet() const {
        return pendingFallback_ == 0 && !starred_ && bytes_.empty() && highSurrogate_ == 0;
    }
    bool writing() const { return group_.dest == Dest::Text && !group_.hidden && !group_.deleted; }
    // The body text is written over the bytes already read: no memory of
    // its own, no copy while it grows. Should it ever catch up with the
    // reading position, it moves to spill_ and goes on there.
    void write(const char* s, std::size_t k) {
        if (group_.toNotes) {
            notes_.append(s, k);
        } else {
            writeOut(s, k);
        }
    }
    void writeByte(char c) {
        if (group_.toNotes) {
            notes_.push_back(c);
        } else if (!spilled_ && w_ < pos_) {
            buf_[w_++] = c;
        } else {
            writeOut(&c, 1);
        }
    }
    void writeOut(const char* s, std::size_t k) {
        if (!spilled_ && w_ + k <= pos_) {
            std::memmove(buf_ + w_, s, k); // s may be the run just read
            w_ += k;
            return;
        }
        spill();
        spill_.append(s, k);
    }
    void spill();
    std::size_t outSize() const { return spilled_ ? spill_.size() : w_; }
    bool outEndsWithBreak() const {
        const char* const o = spilled_ ? spill_.data() : buf_;
        const std::size_t n = outSize();
        return n >= 2 && o[n - 2] == '\r' && o[n - 1] == '\n';
    }
    // Before anything but \'hh and text: bytes waiting for their code page,
    // a lone high surrogate.
    void settle();
    void flushBytes();
    void beginOutput() {
        if (!group_.toNotes && (pendingTab_ || pendingBreaks_ > 0)) {
            writePending();
        }
    }
    void writePending();
    // A character; a glyph (raw byte, \'hh, \uN) of a symbol font is no text.
    void put(char32_t c, bool glyph = false);
    // Writes one character into the body text or the notes, in the current
    // form (Windows-1252 on the direct route, else UTF-8).
    [[gnu::always_inline]] void emit(char32_t c) {
        // Most characters: ASCII or Latin-1 on the direct route, in the body.
        if (fast_ && direct_ && !group_.toNotes && !spilled_ && w_ < pos_ &&
            (c < 0x80 ? c != '\r' && c != '\n' : c >= 0xA0 && c <= 0xFF && c != 0xAD)) {
            buf_[w_++] = static_cast<char>(c);
            return;
        }
        emitAny(c);
    }
    [[gnu::noinline]] void emitAny(char32_t c) {
        if (direct_) {
            const int b = directByteOf(c);
            if (b >= 0) {
                loneBreaks_ = loneBreaks_ || c == '\r' || c == '\n';
                writeByte(static_cast<char>(b));
                return;
            }
            leaveDirect();
        }
        scratch_.clear();
        appendUtf8(scratch_, c);
        write(scratch_.data(), scratch_.size());
    }
    // Well-formed UTF-8 into the sink.
    void emitUtf8(std::string_view utf8);
    // From Windows-1252 to UTF-8: the text so far, and all that follows.
    void leaveDirect();
    void putByte(unsigned char b);
    void paragraph();
    void breakUnlessAtLineStart();
    bool consumedAsFallback();
    void unicode(long long param);
    // After \uN: its fallback characters are to be skipped.
    [[gnu::always_inline]] inline void expectFallback();
    void updateFont() {
        if (cachedFont_ != group_.font || cachedVersion_ != fontsVersion_) {
            lookUpFont();
        }
    }
    void lookUpFont();
    CodePage& codePage(int number);
    int documentCodePage() const { return ansiCodePage_; }

    const WordTable words_;
    std::string doc_;
    std::string_view in_;
    char* buf_;
    bool direct_;
    const bool fast_;
    bool loneBreaks_ = false;
    std::string scratch_; // UTF-8 on its way into the text
    std::size_t pos_ = 0;
    std::size_t w_ = 0; // body text in buf_[0, w_) until spilled
    bool spilled_ = false;
    std::string spill_;
    std::string notes_;
    std::vector<Group> stack_;
    Group group_;
    std::size_t skipDepth_ = 0; // groups opened inside a skipped one
    bool atGroupStart_ = false;
    bool starred_ = false; // {\* read, its word not yet
    long pendingFallback_ = 0;
    char32_t highSurrogate_ = 0;
    bool pendingTab_ = false;
    std::size_t pendingBreaks_ = 0; // paragraph ends of the body not yet written
    std::size_t noteStart_ = 0;

    // Fonts and code pages.
    std::unordered_map<long, Font> fonts_;
    long definedFont_ = -1;
    long defaultFont_ = -1;
    int ansiCodePage_ = 1252;
    std::vector<std::unique_ptr<CodePage>> codePages_;
    // The current font's code page and kind, looked up once per change.
    std::int32_t cachedFont_ = -2;
    std::size_t fontsVersion_ = 0;
    std::size_t cachedVersion_ = 0;
    int codePageNumber_ = 1252;
    Symbols symbols_ = Symbols::None;
    std::string bytes_; // \'hh and raw bytes waiting for their code page
    int bytesCodePage_ = 1252;
};

CodePage& Parser::codePage(int number) {
    for (const auto& cp : codePages_) {
        if (cp->number() == number) {
            return *cp;
        }
    }
    // A few code pages serve a document; a file that names thousands keeps
    // only the latest few open.
    constexpr std::size_t kOpenCodePages = 8;
    if (codePages_.size() == kOpenCodePages) {
        codePages_.erase(codePages_.begin());
    }
    codePages_.push_back(std::make_unique<CodePage>(number));
    return *codePages_.back();
}

void Parser::lookUpFont() {
    cachedFont_ = group_.font;
    cachedVersion_ = fontsVersion_;
    codePageNumber_ = documentCodePage();
    symbols_ = Symbols::None;
    const auto it = fonts_.find(group_.font);
    if (it == fonts_.end()) {
        return;
    }
    const Font& f = it->second;
    auto startsWith = [&f](std::string_view prefix) {
        return std::string_view(f.name).substr(0, prefix.size()) == prefix;
    };
    if (f.name == "Symbol") {
        symbols_ = Symbols::Symbol;
    } else if (f.charset == 2 || startsWith("Wingdings") || startsWith("Webdings") ||
               startsWith("Marlett")) {
        symbols_ = Symbols::Other;
    }
    if (f.cpg > 0) {
        codePageNumber_ = f.cpg;
    } else if (const int cp = codePageOfCharset(f.charset); cp != 0) {
        codePageNumber_ = cp;
    }
}

void Parser::emitUtf8(std::string_view utf8) {
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n && direct_) {
        // A malformed byte (which the code page converter never gives) is
        // one U+FFFD.
        const Utf8Char u = nextUtf8(utf8.substr(i));
        const char32_t c = u.code;
        const std::size_t len = u.length == 0 ? 1 : u.length;
        const int b = directByteOf(c);
        if (b < 0) {
            break;
        }
        if (c == '\r' || c == '\n') {
            loneBreaks_ = true;
        }
        writeByte(static_cast<char>(b));
        i += len;
    }
    if (i < n) {
        leaveDirect(); // lone breaks matter only on the direct route
        write(utf8.data() + i, n - i);
    }
}

void Parser::spill() {
    if (spilled_) {
        return;
    }
    spilled_ = true;
    spill_.reserve(std::max(in_.size(), 2 * w_));
    spill_.assign(buf_, w_);
}

void Parser::leaveDirect() {
    if (!direct_) {
        return;
    }
    direct_ = false;
    auto widen = [](std::string_view s, std::size_t reserve) {
        std::string u;
        u.reserve(std::max(reserve, s.size()));
        for (const char b : s) {
            appendUtf8(u, cp1252ToUnicode(static_cast<unsigned char>(b)));
        }
        return u;
    };
    // UTF-8 may be longer than what was read: the body text moves out of
    // the document.
    spill_ = widen(std::string_view(spilled_ ? spill_.data() : buf_, outSize()), in_.size());
    spilled_ = true;
    const std::size_t noteStart = widen(notes_.substr(0, noteStart_), 0).size();
    notes_ = widen(notes_, 0);
    noteStart_ = noteStart;
}

void Parser::flushBytes() {
    if (bytes_.empty()) {
        return;
    }
    beginOutput();
    if (direct_ && bytesCodePage_ == 1252) {
        for (const char b : bytes_) {
            emit(cp1252ToUnicode(static_cast<unsigned char>(b)));
        }
    } else if (direct_) {
        scratch_.clear();
        codePage(bytesCodePage_).appendAsUtf8(scratch_, bytes_);
        emitUtf8(scratch_);
    } else {
        scratch_.clear();
        codePage(bytesCodePage_).appendAsUtf8(scratch_, bytes_);
        write(scratch_.data(), scratch_.size());
    }
    bytes_.clear();
}

void Parser::settle() {
    flushBytes();
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        if (writing()) {
            beginOutput();
            emit(0xFFFD);
        }
    }
}

// A cell's tab is written only when something follows in the row, and a
// paragraph end of the body only when something follows it but the end of a
// cell (pandoc ends every cell's last paragraph with \par, Word does not).
void Parser::writePending() {
    if (pendingTab_) {
        pendingTab_ = false;
        writeOut("\t", 1);
    }
    for (; pendingBreaks_ > 0; --pendingBreaks_) {
        writeOut("\r\n", 2);
    }
}

void Parser::put(char32_t c, bool glyph) {
    if (!writing()) {
        return;
    }
    updateFont();
    if (glyph && symbols_ != Symbols::None && c != ' ' &&
        (c < 0x100 || (c >= 0xF000 && c <= 0xF0FF))) {
        // Symbol fonts put their glyphs on byte values (or U+F0xx): no
        // character of a text. The Symbol font's bullet is the only one kept.
        c = symbols_ == Symbols::Symbol && (c & 0xFF) == 0xB7 ? 0x2022 : 0xFFFD;
    }
    beginOutput();
    emit(c);
}

void Parser::putByte(unsigned char b) {
    if (!writing()) {
        return;
    }
    updateFont();
    if (symbols_ != Symbols::None) {
        put(b, true);
        return;
    }
    if (fast_ && bytes_.empty() && codePageNumber_ == 1252) {
        // The usual code page, a byte a character: no wait for the next one.
        beginOutput();
        emit(cp1252ToUnicode(b));
        return;
    }
    if (!bytes_.empty() && bytesCodePage_ != codePageNumber_) {
        flushBytes();
    }
    if (b < 0x80 && (bytes_.empty() || !codePage(bytesCodePage_).multiByte())) {
        flushBytes();
        beginOutput();
        emit(b);
        return;
    }
    bytes_.push_back(static_cast<char>(b));
    bytesCodePage_ = codePageNumber_;
}

void Parser::paragraph() {
    if (!writing()) {
        return;
    }
    if (group_.toNotes) {
        notes_ += "\r\n";
        return;
    }
    if (pendingTab_) {
        beginOutput();
    }
    ++pendingBreaks_;
}

void Parser::breakUnlessAtLineStart() {
    if (group_.toNotes) {
        if (notes_.size() > noteStart_ && !endsWithBreak(notes_)) {
            notes_ += "\r\n";
        }
    } else if (pendingBreaks_ == 0 && outSize() > 0 && !outEndsWithBreak()) {
        ++pendingBreaks_;
    }
}

bool Parser::consumedAsFallback() {
    if (pendingFallback_ > 0) {
        --pendingFallback_;
        return true;
    }
    return false;
}

void Parser::unicode(long long param) {
    const long long code = param < 0 ? param + 65536 : param;
    if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate_ != 0) {
        const char32_t c = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (code - 0xDC00);
        highSurrogate_ = 0;
        put(c, true);
    } else {
        settle();
        if (code >= 0xD800 && code <= 0xDBFF) {
            highSurrogate_ = static_cast<char32_t>(code);
        } else {
            put(code >= 0 && code <= 0xFFFF ? static_cast<char32_t>(code) : 0xFFFD, true);
        }
    }
    expectFallback();
}

void Parser::expectFallback() {
    pendingFallback_ = group_.uc;
    // The usual single fallback character, taken here as the main loop
    // would take it: a plain character of a text group.
    if (fast_ && pendingFallback_ == 1 && group_.dest == Dest::Text && pos_ < in_.size()) {
        const char f = in_[pos_];
        if (f != '\\' && f != '{' && f != '}' && f != '\r' && f != '\n' && f != '\0') {
            ++pos_;
            pendingFallback_ = 0;
        }
    }
}

void Parser::openGroup() {
    if (group_.dest == Dest::Skip) {
        ++skipDepth_;
        return;
    }
    stack_.push_back(group_);
    group_.note = false;
    group_.box = false;
    atGroupStart_ = true;
}

void Parser::closeGroup() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return;
    }
    const Group closed = group_;
    group_ = stack_.back();
    stack_.pop_back();
    if (closed.dest == Dest::FontTable && group_.dest != Dest::FontTable) {
        ++fontsVersion_;
    }
    if (closed.note) {
        // Notes stand apart from the text; their mark ("1") is not kept,
        // so neither is the space after it.
        std::size_t first = noteStart_;
        while (first < notes_.size()) {
            if (notes_[first] == ' ' || notes_[first] == '\t') {
                ++first;
            } else if (!direct_ && notes_.compare(first, 2, "\xC2\xA0") == 0) {
                first += 2;
            } else if (direct_ && notes_[first] == '\xA0') {
                ++first;
            } else {
                break;
            }
        }
        notes_.erase(noteStart_, first - noteStart_);
        if (notes_.size() > noteStart_ && !endsWithBreak(notes_)) {
            notes_ += "\r\n";
        }
    }
    if (closed.box && !group_.box) {
        breakUnlessAtLineStart();
    }
}

bool Parser::controlWord(const Entry* entry, bool hasParam, long long param) {
    const Word kind = entry == nullptr ? Word::Unknown : entry->kind;
    const bool starred = starred_;
    starred_ = false;
    atGroupStart_ = false;
    if (kind == Word::Bin) {
        return binary(param);
    }
    if (group_.dest == Dest::Skip || consumedAsFallback()) {
        return true;
    }
    const long value = static_cast<long>(std::clamp(param, -2147483647LL, 2147483647LL));
    if (group_.dest == Dest::FontTable) {
        fontTableWord(kind, value, starred);
        return true;
    }
    if (kind == Word::Unicode) {
        flushBytes(); // a high surrogate waits for its low half
    } else {
        settle();
    }
    switch (kind) {
    case Word::Unknown:
    case Word::Skip:
    case Word::Container:
    case Word::BoxText:
    case Word::Footnote:
    case Word::FontTable:
        destinationWord(kind, starred);
        break;
    case Word::Par:
    case Word::Page:
    case Word::Tab:
    case Word::Cell:
    case Word::Row:
    case Word::Char:
    case Word::Unicode:
        textWord(kind, entry, hasParam, param);
        break;
    case Word::Uc:
    case Word::Hidden:
    case Word::Deleted:
    case Word::Plain:
    case Word::Font:
    case Word::DefaultFont:
        formatWord(kind, hasParam, param, value);
        break;
    case Word::AnsiCodePage:
    case Word::Ansi:
    case Word::Mac:
    case Word::Pc:
    case Word::Pca:
        codePageWord(kind, value);
        break;
    case Word::Known:
    case Word::Charset:
    case Word::CodePageOfFont:
    case Word::Bin:
        break;
    }
    return true;
}

bool Parser::binary(long long param) {
    // Raw binary data of `param` bytes follows; never text. Word and data
    // together are one fallback character of a \uN, as any other control
    // word is.
    const auto n = static_cast<std::size_t>(std::max(0LL, param));
    if (n > in_.size() - pos_) {
        return false;
    }
    pos_ += n;
    consumedAsFallback();
    return true;
}

void Parser::fontTableWord(Word kind, long value, bool starred) {
    switch (kind) {
    case Word::Font:
        definedFont_ = value;
        fonts_[value];
        break;
    case Word::Charset:
        fonts_[definedFont_].charset = value;
        break;
    case Word::CodePageOfFont:
        fonts_[definedFont_].cpg = static_cast<int>(value);
        break;
    default:
        if (starred && kind == Word::Unknown) {
            group_.dest = Dest::Skip; // {\*\panose ...}, {\*\falt ...}
        }
        break;
    }
}

void Parser::destinationWord(Word kind, bool starred) {
    switch (kind) {
    case Word::Unknown:
        if (starred) {
            group_.dest = Dest::Skip;
        }
        break;
    case Word::Skip:
        group_.dest = Dest::Skip;
        break;
    case Word::Container:
        group_.dest = Dest::Container;
        break;
    case Word::BoxText:
        group_.dest = Dest::Text;
        if (!group_.box) {
            group_.box = true;
            breakUnlessAtLineStart();
        }
        break;
    case Word::Footnote:
        if (!group_.toNotes) {
            group_.toNotes = true;
            group_.note = true;
            group_.dest = Dest::Text;
            group_.hidden = false;
            group_.deleted = false;
            noteStart_ = notes_.size();
        }
        break;
    case Word::FontTable:
        group_.dest = Dest::FontTable;
        break;
    default:
        break;
    }
}

void Parser::textWord(Word kind, const Entry* entry, bool hasParam, long long param) {
    switch (kind) {
    case Word::Par:
        paragraph();
        break;
    case Word::Page:
        if (writing()) {
            breakUnlessAtLineStart();
        }
        break;
    case Word::Tab:
        put('\t');
        break;
    case Word::Cell:
        if (group_.dest == Dest::Text && !group_.toNotes) {
            if (pendingBreaks_ > 0) {
                --pendingBreaks_; // the cell's last paragraph ends with the cell
            }
            beginOutput();
            pendingTab_ = true;
        }
        break;
    case Word::Row:
        if (group_.dest == Dest::Text && !group_.toNotes) {
            pendingTab_ = false;
            if (pendingBreaks_ == 0 && !outEndsWithBreak()) {
                pendingBreaks_ = 1;
            }
        }
        break;
    case Word::Char:
        put(entry->c);
        break;
    case Word::Unicode:
        if (hasParam) {
            unicode(param);
        }
        break;
    default:
        break;
    }
}

void Parser::formatWord(Word kind, bool hasParam, long long param, long value) {
    switch (kind) {
    case Word::Uc:
        group_.uc = static_cast<std::uint16_t>(std::clamp(hasParam ? param : 1LL, 0LL, 1000LL));
        break;
    case Word::Hidden:
        group_.hidden = !hasParam || param != 0;
        break;
    case Word::Deleted:
        group_.deleted = !hasParam || param != 0;
        break;
    case Word::Plain:
        group_.hidden = false;
        group_.deleted = false;
        group_.font = static_cast<std::int32_t>(defaultFont_);
        break;
    case Word::Font:
        group_.font = static_cast<std::int32_t>(value);
        break;
    case Word::DefaultFont:
        defaultFont_ = value;
        if (stack_.size() <= 1) {
            group_.font = static_cast<std::int32_t>(value);
        }
        break;
    default:
        break;
    }
}

void Parser::codePageWord(Word kind, long value) {
    switch (kind) {
    case Word::AnsiCodePage:
        if (value <= 0) {
            return;
        }
        ansiCodePage_ = static_cast<int>(value);
        break;
    case Word::Ansi:
        ansiCodePage_ = 1252;
        break;
    case Word::Mac:
        ansiCodePage_ = 10000;
        break;
    case Word::Pc:
        ansiCodePage_ = 437;
        break;
    case Word::Pca:
        ansiCodePage_ = 850;
        break;
    default:
        return;
    }
    ++fontsVersion_;
}

bool Parser::controlSymbol(char c) {
    if (c == '\'') {
        if (in_.size() - pos_ < 2) {
            return false;
        }
        const int h = hexValue(in_[pos_]);
        const int l = hexValue(in_[pos_ + 1]);
        if (h < 0 || l < 0) {
            return false;
        }
        pos_ += 2;
        atGroupStart_ = false;
        if (starred_) {
            starred_ = false;
            group_.dest = Dest::Skip; // {\* followed by no control word
        }
        if (group_.dest == Dest::Skip || consumedAsFallback()) {
            return true;
        }
        if (group_.dest == Dest::FontTable) {
            if (!fonts_[definedFont_].named) {
                fonts_[definedFont_].name.push_back(static_cast<char>(h * 16 + l));
            }
            return true;
        }
        if (highSurrogate_ != 0) {
            settle();
        }
        putByte(static_cast<unsigned char>(h * 16 + l));
        return true;
    }
    if (c == '*') {
        if (atGroupStart_) {
            starred_ = true; // {\*\dest: an unknown destination is skipped
        }
        return true;
    }
    const bool starred = starred_;
    starred_ = false;
    atGroupStart_ = false;
    if (starred) {
        group_.dest = Dest::Skip; // {\* followed by no control word
        return true;
    }
    if (group_.dest == Dest::Skip || consumedAsFallback()) {
        return true;
    }
    if (group_.dest == Dest::FontTable) {
        return true;
    }
    settle();
    switch (c) {
    case '\\':
    case '{':
    case '}':
        put(static_cast<unsigned char>(c));
        break;
    case '~':
        put(0xA0);
        break;
    case '_':
        put('-');
        break;
    case '\r':
    case '\n':
        paragraph();
        break;
    default: // \- (a soft hyphen), \| \: and unknown symbols carry no text
        break;
    }
    return true;
}

template <bool kFast> void Parser::parse() {
    const std::size_t n = in_.size();
    while (pos_ < n) {
        const Run run = takeRun<kFast>();
        if (run == Run::End) {
            return;
        }
        if (run == Run::Taken) {
            continue;
        }
        const char c = in_[pos_++];
        bool more = true;
        switch (c) {
        case '{':
            more = openBrace();
            break;
        case '}':
            more = closeBrace();
            break;
        case '\\':
            more = backslash<kFast>();
            break;
        case '\r':
        case '\n':
        case '\0':
            break; // source formatting, no text
        default:
            plainByte(c);
            break;
        }
        if (!more) {
            return;
        }
    }
}

template <bool kFast> Parser::Run Parser::takeRun() {
    const char* const p = in_.data();
    const std::size_t n = in_.size();
    if (group_.dest != Dest::Text || group_.hidden || group_.deleted) {
        // Not a shortcut: skipped bytes leave every state as it is (even \*
        // after them still starts a destination).
        if (group_.dest != Dest::FontTable && pendingFallback_ == 0 && !starred_) {
            pos_ = findBraceOrBackslash(p, pos_, n);
            if (pos_ == n) {
                return Run::End;
            }
        }
        return Run::None;
    }
    if (!kFast || p[pos_] == '\\' || !quiet()) {
        return Run::None;
    }
    const std::size_t end = endOfAsciiRun(p, pos_, n);
    if (end == pos_) {
        return Run::None;
    }
    updateFont();
    if (symbols_ != Symbols::None) {
        return Run::None;
    }
    beginOutput();
    const std::size_t k = end - pos_;
    if (k <= 256 && !group_.toNotes && !spilled_ && w_ + 16 <= pos_ && pos_ + k + 15 <= n) {
        // A short run in blocks of 16 bytes, each stored at least 16 bytes
        // before it was loaded from; the last block's tail lands in what was
        // read and is written over next.
        for (std::size_t j = 0; j < k; j += 16) {
            std::memcpy(buf_ + w_ + j, p + pos_ + j, 16);
        }
        w_ += k;
    } else {
        write(p + pos_, k);
    }
    pos_ = end;
    atGroupStart_ = false;
    return Run::Taken;
}

bool Parser::openBrace() {
    pendingFallback_ = 0; // a fallback never reaches past its group
    settle();
    if (starred_) {
        starred_ = false;
        group_.dest = Dest::Skip;
    }
    if (stack_.size() == kMaxRtfDepth && group_.dest != Dest::Skip) {
        return false;
    }
    openGroup();
    return true;
}

bool Parser::closeBrace() {
    pendingFallback_ = 0; // a fallback never reaches past its group
    settle();
    starred_ = false;
    if (stack_.empty()) {
        return false;
    }
    closeGroup();
    return !stack_.empty(); // the document's last brace: whatever follows is no text
}

template <bool kFast> bool Parser::backslash() {
    if (pos_ == in_.size()) {
        return false;
    }
    const char c = in_[pos_];
    if (kFast && quiet() && writing()) {
        if (c == '\'' && fastHexByte()) {
            return true;
        }
        if (c == 'u' && isDigit(in_.data()[pos_ + 1]) && fastUnicodeDigits()) {
            return true;
        }
    }
    if (isLetter(c)) {
        return word<kFast>();
    }
    return controlSymbol(in_[pos_++]);
}

bool Parser::fastHexByte() {
    // A NUL follows the document's last byte.
    const char* const p = in_.data();
    const int h = hexValue(p[pos_ + 1]);
    const int l = h < 0 ? -1 : hexValue(p[pos_ + 2]);
    if (l < 0) {
        return false;
    }
    updateFont();
    if (symbols_ != Symbols::None || codePageNumber_ != 1252) {
        return false;
    }
    pos_ += 3;
    atGroupStart_ = false;
    beginOutput();
    emit(cp1252ToUnicode(static_cast<unsigned char>(h * 16 + l)));
    return true;
}

bool Parser::fastUnicodeDigits() {
    // The way pandoc writes every letter beyond ASCII, taken without the
    // word's lookup. (A NUL follows the document's last byte.)
    const char* const p = in_.data();
    std::size_t i = pos_ + 1;
    long long code = 0;
    while (isDigit(p[i]) && i - pos_ <= 5) {
        code = code * 10 + (p[i] - '0');
        ++i;
    }
    if (isDigit(p[i]) || !isBmpCharacter(code)) {
        return false;
    }
    i += p[i] == ' ' ? 1 : 0;
    return takeUnicode(static_cast<char32_t>(code), i);
}

bool Parser::takeUnicode(char32_t code, std::size_t after) {
    updateFont();
    if (symbols_ != Symbols::None) {
        return false;
    }
    pos_ = after;
    atGroupStart_ = false;
    beginOutput();
    emit(code);
    expectFallback();
    return true;
}

template <bool kFast> bool Parser::word() {
    const char* const p = in_.data();
    const std::size_t n = in_.size();
    // A local index: the member would be stored at every letter.
    const std::size_t start = pos_;
    // The document is a std::string: a NUL follows its last byte and ends
    // every run of letters and digits.
    std::size_t i = start + 1;
#ifdef __SSE2__
    if (kFast && start + 16 <= n) {
        // Sixteen bytes at once: the letters' end is the first byte whose
        // lower case is not in 'a'..'z'.
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + start));
        const __m128i lower = _mm_or_si128(x, _mm_set1_epi8(0x20));
        const __m128i shifted =
            _mm_xor_si128(_mm_sub_epi8(lower, _mm_set1_epi8('a')), _mm_set1_epi8(-128));
        const int letters =
            _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(26 - 128))));
        i = start + static_cast<std::size_t>(__builtin_ctz(~static_cast<unsigned>(letters)));
    }
#endif
    while (isLetter(p[i])) {
        ++i;
    }
    const std::string_view name(p + start, i - start);
    const std::uint32_t hash = wordHashNearEnd(name.data(), name.size(), n - start);
    bool negative = false;
    if (p[i] == '-' && isDigit(p[i + 1])) {
        negative = true;
        ++i;
    }
    const std::size_t digits = i;
    while (isDigit(p[i])) {
        ++i;
    }
    const std::size_t digitsEnd = i;
    const bool hasParam = i > digits;
    if (p[i] == ' ') {
        ++i; // the delimiter belongs to the control word
    }
    pos_ = i;
    const Entry* entry = words_.find(name, hash);
    if (kFast && entry == nullptr && quiet()) {
        // Formatting, the most common word: nothing to do, its parameter
        // not even read.
        atGroupStart_ = false;
        return true;
    }
    // The parameter saturates at 10^10.
    long long param = 0;
    for (std::size_t k = digits; k < digitsEnd; ++k) {
        param = std::min(param * 10 + (p[k] - '0'), 10'000'000'000LL);
    }
    if (kFast && entry != nullptr && entry->kind == Word::Unicode && hasParam && quiet() &&
        writing()) {
        const long long code = negative ? 65536 - param : param;
        if (isBmpCharacter(code) && takeUnicode(static_cast<char32_t>(code), pos_)) {
            return true;
        }
    }
    return controlWord(entry, hasParam, negative ? -param : param);
}

void Parser::plainByte(char c) {
    atGroupStart_ = false;
    if (starred_) {
        starred_ = false;
        group_.dest = Dest::Skip;
    } else if (group_.dest == Dest::FontTable) {
        Font& f = fonts_[definedFont_];
        if (c == ';') {
            f.named = true;
            while (!f.name.empty() && f.name.back() == ' ') {
                f.name.pop_back();
            }
        } else if (!f.named && !(f.name.empty() && c == ' ')) {
            f.name.push_back(c);
        }
    } else if (group_.dest == Dest::Text && !consumedAsFallback()) {
        if (highSurrogate_ != 0) {
            settle();
        }
        putByte(static_cast<unsigned char>(c));
    }
}

ReaderText Parser::run() {
    // The first group is the document; the reader starts inside nothing.
    if (fast_) {
        parse<true>();
    } else {
        parse<false>();
    }
    settle();
    pendingTab_ = false;
    beginOutput();
    if (!notes_.empty() && !endsWithBreak(notes_)) {
        notes_ += "\r\n"; // a note cut off by the end of the data
    }
    std::string text;
    if (spilled_) {
        std::string().swap(doc_);
        text = std::move(spill_);
    } else {
        doc_.resize(w_);
        text = std::move(doc_);
    }
    if (!notes_.empty()) {
        if (!text.empty() && !endsWithBreak(text)) {
            text += "\r\n";
        }
        text += notes_;
    }
    if (text.size() < text.capacity() / 2) {
        text.shrink_to_fit(); // mostly pictures: keep no idle memory
    }
    return {std::move(text), direct_, loneBreaks_};
}

} // namespace

std::string rtfToUnicode(std::string_view rtf) {
    return Parser(std::string(rtf), false, false).run().text;
}

std::string rtfToText(std::string rtf) {
    ReaderText read = Parser(std::move(rtf), true, true).run();
    if (read.cp1252) {
        return finishCp1252Text(std::move(read.text), read.loneBreaks);
    }
    return normaliseToText(std::move(read.text));
}
