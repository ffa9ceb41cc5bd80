#include "text/rtf.h"

#include "text/cp1252.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Groups whose whole content is no body text. (An embedded object's group is
// read: its \result holds the text shown in its place.)
constexpr std::array<std::string_view, 23> kDestinations = {
    "fonttbl",   "colortbl",          "stylesheet", "info",    "pict",    "header",  "headerl",
    "headerr",   "headerf",           "footer",     "footerl", "footerr", "footerf", "objdata",
    "listtable", "listoverridetable", "revtbl",     "rsidtbl", "filetbl", "fldinst", "themedata",
    "generator", "xmlnstbl",
};

// Control words that stand for one Windows-1252 character.
struct Symbol {
    std::string_view word;
    char byte;
};
constexpr std::array<Symbol, 10> kSymbols = {{
    {"tab", '\t'},
    {"emdash", '\x97'},
    {"endash", '\x96'},
    {"lquote", '\x91'},
    {"rquote", '\x92'},
    {"ldblquote", '\x93'},
    {"rdblquote", '\x94'},
    {"bullet", '\x95'},
    {"emspace", ' '},
    {"enspace", ' '},
}};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

// State a group inherits from its parent and restores on '}'.
struct Group {
    bool skip = false; // inside a destination: parse, but write nothing
    long uc = 1;       // fallback characters after each \uN
};

class Parser {
public:
    explicit Parser(std::string_view in)
        : in_(in) {}

    std::optional<std::string> run();

private:
    bool controlWord(std::string_view word, bool hasParam, long long param);
    bool controlSymbol(char c);
    void emit(char c);
    void unicode(long long param);
    // True if a fallback character of a preceding \uN consumed this token.
    bool consumedAsFallback();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::string out_;
    std::vector<Group> stack_;
    Group group_;
    long pendingFallback_ = 0;
    bool afterHighSurrogate_ = false;
};

void Parser::emit(char c) {
    if (!group_.skip) {
        out_.push_back(c);
    }
    afterHighSurrogate_ = false;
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
    if (code >= 0xDC00 && code <= 0xDFFF && afterHighSurrogate_) {
        // Second half of a pair whose first half already wrote the '?'.
        afterHighSurrogate_ = false;
    } else if (code >= 0 && code <= 0xFFFF) {
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        emit(code >= 0xD800 && code <= 0xDFFF ? '?' : unicodeToCp1252(static_cast<char32_t>(code)));
        afterHighSurrogate_ = high;
    } else {
        emit('?');
    }
    pendingFallback_ = group_.uc;
}

bool Parser::controlWord(std::string_view word, bool hasParam, long long param) {
    if (word == "bin") {
        // Raw binary data of `param` bytes follows; never text.
        const auto n = static_cast<std::size_t>(std::max(0LL, param));
        if (n > in_.size() - pos_) {
            return false;
        }
        pos_ += n;
        // Word and data together are one fallback character of a \uN, as
        // any other control word is.
        consumedAsFallback();
        return true;
    }
    if (consumedAsFallback()) {
        return true;
    }
    if (word == "par" || word == "line") {
        emit('\r');
        emit('\n');
    } else if (word == "u") {
        if (hasParam) {
            unicode(param);
        }
    } else if (word == "uc") {
        group_.uc = static_cast<long>(std::clamp(hasParam ? param : 1LL, 0LL, 1000LL));
    } else if (std::find(kDestinations.begin(), kDestinations.end(), word) != kDestinations.end()) {
        group_.skip = true;
    } else {
        for (const auto& s : kSymbols) {
            if (s.word == word) {
                emit(s.byte);
                break;
            }
        }
    }
    return true;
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
        if (!consumedAsFallback()) {
            emit(static_cast<char>(h * 16 + l));
        }
        return true;
    }
    if (c == '*') {
        group_.skip = true;
        return true;
    }
    if (consumedAsFallback()) {
        return true;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        emit(c);
        break;
    case '~':
        emit('\xA0');
        break;
    case '\r':
    case '\n':
        emit('\r');
        emit('\n');
        break;
    default: // \- \_ \| \: and unknown symbols carry no text
        break;
    }
    return true;
}

std::optional<std::string> Parser::run() {
    const std::size_t n = in_.size();
    bool closed = false;
    while (pos_ < n && !closed) {
        const char c = in_[pos_++];
        if (c == '{') {
            if (stack_.size() == kMaxRtfDepth) {
                return std::nullopt;
            }
            stack_.push_back(group_);
            pendingFallback_ = 0;
        } else if (c == '}') {
            if (stack_.empty()) {
                return std::nullopt;
            }
            group_ = stack_.back();
            stack_.pop_back();
            pendingFallback_ = 0;
            closed = stack_.empty();
        } else if (c == '\\') {
            if (pos_ == n) {
                return std::nullopt;
            }
            if (isLetter(in_[pos_])) {
                const std::size_t start = pos_;
                while (pos_ < n && isLetter(in_[pos_])) {
                    ++pos_;
                }
                const std::string_view word = in_.substr(start, pos_ - start);
                bool negative = false;
                if (pos_ + 1 < n && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
                    negative = true;
                    ++pos_;
                }
                bool hasParam = false;
                long long param = 0;
                while (pos_ < n && isDigit(in_[pos_])) {
                    hasParam = true;
                    param = std::min(param * 10 + (in_[pos_] - '0'), 10'000'000'000LL);
                    ++pos_;
                }
                if (pos_ < n && in_[pos_] == ' ') {
                    ++pos_; // the delimiter belongs to the control word
                }
                if (!controlWord(word, hasParam, negative ? -param : param)) {
                    return std::nullopt;
                }
            } else if (!controlSymbol(in_[pos_++])) {
                return std::nullopt;
            }
        } else if (c == '\r' || c == '\n' || c == '\0') {
            // Source formatting, no text.
        } else if (!consumedAsFallback()) {
            emit(c);
        }
    }
    if (!closed) {
        return std::nullopt; // end of data inside a group
    }
    for (; pos_ < n; ++pos_) {
        const char c = in_[pos_];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0') {
            return std::nullopt;
        }
    }
    return std::move(out_);
}

} // namespace

std::optional<std::string> rtfToText(std::string_view rtf) {
    return Parser(rtf).run();
}
