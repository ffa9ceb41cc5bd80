// Every fast search against the plain loop it stands in for: one table of
// implementations (search::linearImplementations / horspoolImplementations
// and the family's lists, plus the walks with tiny regions, which make the
// walks meet in every possible way even in short texts) over one list of
// cases. Position AND every counter must be identical.
#include "search/count.h"
#include "search/family.h"

#include "common/progress.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <deque>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using search::Count;

// One row of the test table: each test instance runs search and plain on the same word, text and
// start and requires the two Counts to be equal, so a fast search must reproduce the reference's
// position and every counter.
struct Impl {
    std::string name; // unique, usable as a test name
    search::SearchFunction search;
    search::SearchFunction plain;
};

// gtest prints a failing test's parameter: its name, not its bytes.
void PrintTo(const Impl& impl, std::ostream* os) {
    *os << impl.name;
}

// Replaces every byte that is not a letter or digit with '_', since gtest accepts only
// alphanumerics and underscores in parameter names; "linear sse2" becomes "linear_sse2".
std::string testName(std::string s) {
    for (char& c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return s;
}

using InPieces = Count (*)(std::string_view, std::string_view, std::int64_t, trevalo::Progress&,
                           std::int64_t, std::chrono::steady_clock::time_point);

// A search in pieces that pauses after each piece (its deadline long past)
// and is started again from start + done, the counts added up.
Count inPausedPieces(InPieces search, std::string_view word, std::string_view text,
                     std::int64_t start, std::int64_t piece) {
    // The deadline passed in is time_point::min(), so each call returns after one piece, and the
    // loop keeps calling until a match appears or the piece reaches the end.
    Count total;
    for (;;) {
        // A fresh Progress for each call, so done counts only the alignments of this piece, which
        // is exactly how far the next call must move start.
        trevalo::Progress progress;
        const Count part = search(word, text, start, progress, piece,
                                  std::chrono::steady_clock::time_point::min());
        total.comparisons += part.comparisons;
        // A match (positions are 1-based, so any value above 0) ends the search. So does done
        // reaching total, which means every remaining alignment was seen without a match, and the
        // last part's position stands.
        if (part.position > 0 || progress.done.load() == progress.total.load()) {
            total.position = part.position;
            return total;
        }
        // A negative start counts from 0, so start -5 with pieces of 3 continues at 3 after the
        // first piece rather than at -2.
        start = std::max<std::int64_t>(start, 0) + progress.done.load();
    }
}

// Builds the parameter list: every fast variant, the region walks, the searches in pieces and the
// family lists, each paired with the reference it must match.
std::vector<Impl> implementations() {
    std::vector<Impl> list;
    for (const auto& i : search::linearImplementations()) {
        list.push_back({testName("linear " + i.name), i.search, search::linearPlain});
    }
    for (const auto& i : search::horspoolImplementations()) {
        list.push_back({testName("horspool " + i.name), i.search, search::horspoolPlain});
    }
    // Region sizes from 1 upward; the smallest make the walks hand over at nearly every position.
    for (std::int64_t region : {1, 2, 37, 1000}) {
        list.push_back({"horspool_walks_" + std::to_string(region) + "_position_regions",
                        [region](std::string_view w, std::string_view t, std::int64_t s) {
                            return search::horspoolChains(w, t, s, region);
                        },
                        search::horspoolPlain});
    }
    // In pieces, as the main window searches a long text: each piece goes on
    // where the one before stopped.
    for (std::int64_t piece : {1, 3, 1000}) {
        const std::string n = std::to_string(piece);
        list.push_back({"linear_pieces_of_" + n,
                        [piece](std::string_view w, std::string_view t, std::int64_t s) {
                            trevalo::Progress progress;
                            return search::linearInPieces(w, t, s, progress, piece);
                        },
                        search::linearPlain});
        // Paused after every piece and taken up again from where it stood,
        // as the main window hands a search over to its worker.
        list.push_back({"linear_paused_pieces_of_" + n,
                        [piece](std::string_view w, std::string_view t, std::int64_t s) {
                            return inPausedPieces(search::linearInPieces, w, t, s, piece);
                        },
                        search::linearPlain});
        list.push_back({"horspool_paused_pieces_of_" + n,
                        [piece](std::string_view w, std::string_view t, std::int64_t s) {
                            return inPausedPieces(search::horspoolInPieces, w, t, s, piece);
                        },
                        search::horspoolPlain});
        list.push_back({"horspool_pieces_of_" + n,
                        [piece](std::string_view w, std::string_view t, std::int64_t s) {
                            trevalo::Progress progress;
                            return search::horspoolInPieces(w, t, s, progress, piece);
                        },
                        search::horspoolPlain});
    }
    // For each family, the first implementation of its list serves as the reference for every
    // entry of that list, itself included.
    const std::pair<const char*, std::vector<search::Implementation>> family[] = {
        {"kmp", search::kmpImplementations()},
        {"boyer_moore_full", search::boyerMooreFullImplementations()},
        {"sunday", search::sundayImplementations()},
        {"rabin_karp", search::rabinKarpImplementations()},
        // q = 1: every hash equal, every alignment compared; q = 2^31 - 1:
        // the largest modulus, the rolling update's largest values.
        {"rabin_karp_q1", search::rabinKarpImplementations(1)},
        {"rabin_karp_q3", search::rabinKarpImplementations(3)},
        {"rabin_karp_qmax", search::rabinKarpImplementations(search::kMaxModulus)},
    };
    for (const auto& [name, impls] : family) {
        for (const auto& i : impls) {
            list.push_back(
                {testName(std::string(name) + " " + i.name), i.search, impls.front().search});
        }
    }
    return list;
}

// Builds a printable excerpt for failure messages from at most the first 120 bytes, with each
// unprintable byte written as two hex digits, so byte 10 becomes "\x0a". A "..." is appended when
// the input was longer.
std::string show(std::string_view s) {
    std::string out;
    for (unsigned char c : s.substr(0, 120)) {
        if (std::isprint(c) != 0) {
            out += static_cast<char>(c);
        } else {
            out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
        }
    }
    return s.size() > 120 ? out + "..." : out;
}

// ------------------------------------------------------------ random cases

struct Case {
    // The alphabet's display name, shown only in failure messages.
    const char* alphabet;
    // A view into CaseList::texts; it is valid only while that list lives.
    std::string_view text;
    std::string word;
    std::int64_t start;
};

struct CaseList {
    // A deque, because emplace_back on a deque leaves references to existing elements valid,
    // whereas a growing vector could move the strings that earlier cases view.
    std::deque<std::string> texts; // stable storage for the cases' views
    std::vector<Case> cases;
};

// Returns the 256 byte values 0 to 255 in order, NUL included, which is why alphabets are
// string_views rather than C strings.
std::string allBytes() {
    std::string s(256, '\0');
    for (int i = 0; i < 256; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<char>(i);
    }
    return s;
}

class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : rng_(seed) {}

    // Both bounds are inclusive, as uniform_int_distribution draws from the closed range.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
    }

    std::string random(std::string_view alphabet, std::int64_t len) {
        std::string s(static_cast<std::size_t>(len), '\0');
        for (char& c : s) {
            c = alphabet[static_cast<std::size_t>(between(0, std::ssize(alphabet) - 1))];
        }
        return s;
    }

    // A different byte than c: from the alphabet if it has one, else 'b'.
    char other(std::string_view alphabet, char c) {
        // A one-letter alphabet has no second letter, so a byte from outside it is used: 'b', or
        // 'a' when the alphabet is "b".
        if (alphabet.size() == 1) {
            return alphabet[0] == 'b' ? 'a' : 'b';
        }
        char d = c;
        // Redraws until the byte differs, which ends only because every alphabet with more than
        // one byte here holds at least two different bytes.
        while (d == c) {
            d = alphabet[static_cast<std::size_t>(between(0, std::ssize(alphabet) - 1))];
        }
        return d;
    }

    // Words of 1 to 80 characters: random, taken from the text, periodic, and
    // the last two with their last character changed (near misses).
    std::string word(std::string_view alphabet, std::string_view text) {
        // Word lengths: rolls 0 to 5 (60%) give 1 to 8, rolls 6 to 8 (30%) give 9 to 20, and roll
        // 9 (10%) gives 21 to 80.
        const int roll = static_cast<int>(between(0, 9));
        const std::int64_t len = roll < 6   ? between(1, 8)
                                 : roll < 9 ? between(9, 20)
                                            : between(21, 80);
        std::string w;
        const std::int64_t n = std::ssize(text);
        // Kind of word: 0 is random (one in five), 1 and 4 are taken from the text (two in five),
        // and 2 and 3 are periodic (two in five).
        switch (between(0, 4)) {
        case 0:
            return random(alphabet, len);
        case 1:
        case 4:
            if (n > 0) {
                const std::int64_t at = between(0, n - 1);
                // Near the text's end the substring is shorter than len: with at = n - 2 and len 8
                // it has 2 characters. Since at is at most n - 1, it is never empty.
                w = std::string(
                    text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(len)));
            } else {
                w = random(alphabet, len);
            }
            break;
        default: {
            // A unit of 1 to 4 characters repeated and cut to length; unit "ab" with len 5 gives
            // "ababa".
            const std::string unit = random(alphabet, between(1, 4));
            while (std::ssize(w) < len) {
                w += unit;
            }
            w.resize(static_cast<std::size_t>(len));
        }
        }
        // One in three taken or periodic words gets a changed last byte. Random words returned
        // early above are never changed.
        if (between(0, 2) == 0) {
            w.back() = other(alphabet, w.back());
        }
        return w;
    }

    // Nineteen starts in twenty are uniform over 0 to n + 3, which includes a few starts past the
    // text. The rest come from the special list: negatives, the int64 extremes, values around 2^31
    // and 2^32, the last alignment n - m, one past it, and n.
    std::int64_t start(std::int64_t n, std::int64_t m) {
        if (between(0, 19) != 0) {
            return between(0, n + 3);
        }
        const std::int64_t special[] = {-1,
                                        -1000,
                                        INT64_MIN,
                                        INT64_MAX,
                                        INT64_MAX - 1,
                                        std::int64_t{1} << 31,
                                        std::int64_t{1} << 32,
                                        n - m,
                                        n - m + 1,
                                        n};
        return special[between(0, std::ssize(special) - 1)];
    }

    // Text lengths: 40% are 0 to 64, 40% are 65 to 512, and 20% are 513 to 4096.
    std::int64_t textLength() {
        const int roll = static_cast<int>(between(0, 9));
        return roll < 4 ? between(0, 64) : roll < 8 ? between(65, 512) : between(513, 4096);
    }

private:
    std::mt19937_64 rng_;
};

// Built once on first use and shared by every parameter. The fixed seed gives the same cases on
// every run. The count is 5 alphabets × (20000 + 150 + 40) = 100950 cases, which the assertion
// below checks.
const CaseList& randomCases() {
    static const CaseList list = [] {
        CaseList l;
        Generator g(7);
        static const std::string bytes = allBytes();
        const std::pair<const char*, std::string_view> alphabets[] = {{"{a}", "a"},
                                                                      {"{a,b}", "ab"},
                                                                      {"{a,b,c}", "abc"},
                                                                      {"digits", "0123456789"},
                                                                      {"all bytes", bytes}};
        for (const auto& [name, alphabet] : alphabets) {
            // Many short texts, one case each.
            for (int i = 0; i < 20000; ++i) {
                // emplace_back returns a reference to the stored string, so the view points into
                // the deque and not at a temporary.
                const std::string_view text =
                    l.texts.emplace_back(g.random(alphabet, g.textLength()));
                std::string word = g.word(alphabet, text);
                const std::int64_t start = g.start(std::ssize(text), std::ssize(word));
                l.cases.push_back({name, text, std::move(word), start});
            }
            // A few long texts, many cases each.
            for (auto [length, count] : {std::pair{30000, 150}, std::pair{200000, 40}}) {
                const std::string_view text = l.texts.emplace_back(g.random(alphabet, length));
                for (int i = 0; i < count; ++i) {
                    std::string word = g.word(alphabet, text);
                    const std::int64_t start = g.start(std::ssize(text), std::ssize(word));
                    l.cases.push_back({name, text, std::move(word), start});
                }
            }
        }
        return l;
    }();
    return list;
}

// Parameterized by Impl; the instantiation at the end supplies one instance per table row.
class FastSearch : public testing::TestWithParam<Impl> {};

TEST_P(FastSearch, AgreesWithPlainOnRandomCases) {
    const Impl& impl = GetParam();
    // Rows named as the plain search would only compare the reference with itself.
    if (impl.name.ends_with("plain")) {
        GTEST_SKIP() << "the reference itself";
    }
    ASSERT_GE(randomCases().cases.size(), 100000u);
    int failures = 0;
    for (const Case& c : randomCases().cases) {
        const Count want = impl.plain(c.word, c.text, c.start);
        const Count got = impl.search(c.word, c.text, c.start);
        // Compares the whole Count: position, comparisons, hash comparisons and false hits. The
        // message prints each pair so the differing field is visible.
        if (got != want) {
            ADD_FAILURE() << "alphabet " << c.alphabet << ", text of " << c.text.size()
                          << " chars '" << show(c.text) << "', word '" << show(c.word)
                          << "', start " << c.start << ": position " << got.position << " (plain "
                          << want.position << "), counter " << got.comparisons << " (plain "
                          << want.comparisons << "), hash comparisons " << got.hashComparisons
                          << " (plain " << want.hashComparisons << "), false hits " << got.falseHits
                          << " (plain " << want.falseHits << ")";
            // Fails and stops the test when the tenth mismatch is counted, so a broken
            // implementation does not flood the log.
            ASSERT_LT(++failures, 10) << "stopping after 10 failures";
        }
    }
}

// ------------------------------------------------------------ guard pages

// Readable pages between two inaccessible ones: a read before begin() or at
// end() faults.
class GuardedPages {
public:
    explicit GuardedPages(std::size_t pages)
        : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)))
        , size_((pages + 2) * page_) {
        // Maps the requested pages plus one on each side; the two outer pages then lose all
        // access.
        void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::runtime_error("mmap failed");
        }
        base_ = static_cast<char*>(p);
        if (mprotect(base_, page_, PROT_NONE) != 0 ||
            mprotect(base_ + size_ - page_, page_, PROT_NONE) != 0) {
            throw std::runtime_error("mprotect failed");
        }
    }
    // Unmaps the whole mapping, guard pages included. Copying is deleted so that only one object
    // ever unmaps it.
    ~GuardedPages() { munmap(base_, size_); }
    GuardedPages(const GuardedPages&) = delete;
    GuardedPages& operator=(const GuardedPages&) = delete;

    // The first byte after the lower guard page; end() is the first byte of the upper guard page.
    char* begin() const { return base_ + page_; }
    char* end() const { return base_ + size_ - page_; }

private:
    std::size_t page_;
    std::size_t size_;
    char* base_;
};

TEST_P(FastSearch, ReadsNothingBeforeOrAfterTheText) {
    const Impl& impl = GetParam();
    const GuardedPages pages(2);
    Generator g(11);
    // Two pages of room, e.g. 8192 bytes with 4096-byte pages, filled with digits so that a
    // non-digit word byte can never match.
    const std::int64_t room = pages.end() - pages.begin();
    const std::string digits = g.random("0123456789", room);
    std::copy(digits.begin(), digits.end(), pages.begin());
    const std::int64_t wordLengths[] = {1,  2,  3,  4,  5,  7,  8,  9,  12, 15,
                                        16, 17, 31, 32, 33, 63, 64, 65, 80};
    const std::int64_t textLengths[] = {1,  2,  3,  7,  8,  9,   15,  16,   17,  31,
                                        32, 33, 63, 64, 65, 100, 129, 1000, room};
    for (std::int64_t n : textLengths) {
        // The text ends where the guard page begins, then begins where the
        // other guard page ends.
        for (const char* at : {pages.end() - n, pages.begin()}) {
            const std::string_view text(at, static_cast<std::size_t>(n));
            for (std::int64_t m : wordLengths) {
                // A word longer than the text has no alignment and is skipped.
                if (m > n) {
                    continue;
                }
                const std::string atEnd(text.substr(static_cast<std::size_t>(n - m)));
                const std::string atStart(text.substr(0, static_cast<std::size_t>(m)));
                // The last m bytes with the final one replaced by 'x', which no digit text
                // contains; for m = 1 the word is just "x".
                const std::string absent = atEnd.substr(0, atEnd.size() - 1) + "x";
                for (const std::string& word : {atEnd, atStart, absent}) {
                    // Starts at 0, at the last alignment n - m, and at one past it, where no
                    // alignment is left.
                    for (std::int64_t start : {std::int64_t{0}, n - m, n - m + 1}) {
                        const Count want = impl.plain(word, text, start);
                        const Count got = impl.search(word, text, start);
                        ASSERT_EQ(got, want) << "text of " << n << " at the "
                                             << (at == pages.begin() ? "start" : "end")
                                             << ", word '" << word << "', start " << start;
                        if (&word == &atEnd && start == n - m) {
                            ASSERT_EQ(got.position, n - m + 1) << "the match on the last bytes";
                        }
                    }
                }
            }
        }
    }
}

// Without a word or a text no search runs: -1 and no comparison, from every
// start, on every instruction set including the generic one (the only one
// other machines than x86-64 and the browser have).
TEST(FastSearchNothingToSearch, NoMatchAndNoComparison) {
    // The automatic choices are always tested; below, each instruction set is added only if this
    // machine supports it, so the test runs on any CPU.
    std::vector<std::pair<std::string, search::SearchFunction>> searches = {
        {"linearFast", search::linearFast}, {"horspoolFast", search::horspoolFast}};
    for (search::Isa isa :
         {search::Isa::generic, search::Isa::sse2, search::Isa::avx2, search::Isa::avx512}) {
        if (search::isaSupported(isa)) {
            searches.emplace_back(std::string("linearOn ") + search::isaName(isa),
                                  [isa](std::string_view w, std::string_view t, std::int64_t s) {
                                      return search::linearOn(isa, w, t, s);
                                  });
        }
    }
    // Both empty, an empty word, and an empty text.
    const std::pair<std::string_view, std::string_view> inputs[] = {
        {"", ""}, {"", "314"}, {"1", ""}};
    for (const auto& [name, search] : searches) {
        for (const auto& [word, text] : inputs) {
            // A negative start, zero, and a start past the three-byte text.
            for (std::int64_t start : {std::int64_t{-16}, std::int64_t{0}, std::int64_t{2}}) {
                EXPECT_EQ(search(word, text, start), Count{})
                    << name << ", word '" << word << "', text '" << text << "', start " << start;
            }
        }
    }
}

// The ratio every progress bar shows: clamped, and unknown without a total.
TEST(Progress, PermilleOfDoneAndTotal) {
    struct Fall {
        std::int64_t done, total;
        int permille;
    };
    // A total of 0 or less gives -1 (unknown), a negative done gives 0, done above total gives
    // 1000, and 1 of 3 rounds down to 333. The last pair checks values large enough that done ×
    // 1000 is close to the int64 limit.
    for (const Fall& f : {Fall{0, 0, -1}, Fall{5, -1, -1}, Fall{-3, 10, 0}, Fall{0, 10, 0},
                          Fall{1, 3, 333}, Fall{999, 1000, 999}, Fall{10, 10, 1000},
                          Fall{11, 10, 1000}, Fall{INT64_MAX / 1000, INT64_MAX / 1000 * 2, 500}}) {
        EXPECT_EQ(trevalo::permille(f.done, f.total), f.permille) << f.done << " / " << f.total;
    }
    // A default-constructed Progress reports 0 through its member, not the -1 the free function
    // gives for an unknown total.
    trevalo::Progress unbekannt;
    EXPECT_EQ(unbekannt.permille(), 0);
}

// The progress of a search in pieces: every alignment behind it at the end,
// the match's place after a match, and nothing searched once cancelled.
TEST(SearchInPieces, ReportsProgressAndStopsWhenCancelled) {
    // 1000 '1's, one '2' and 99 '1's, 1100 bytes in all: a two-byte word has 1099 alignments, and
    // "12" first occurs at index 999, reported as position 1000.
    const std::string text = std::string(1000, '1') + "2" + std::string(99, '1');
    // A deadline that never comes, so the search runs through every piece without pausing.
    constexpr auto kNie = std::chrono::steady_clock::time_point::max();
    for (InPieces search : {InPieces{search::linearInPieces}, InPieces{search::horspoolInPieces}}) {
        trevalo::Progress absent;
        EXPECT_EQ(search("13", text, 0, absent, 64, kNie).position, -1);
        EXPECT_EQ(absent.total.load(), 1099);
        EXPECT_EQ(absent.done.load(), 1099);

        trevalo::Progress found;
        EXPECT_EQ(search("12", text, 0, found, 64, kNie).position, 1000);
        EXPECT_EQ(found.done.load(), 1000); // up to the match's alignment

        trevalo::Progress cancelled;
        // Cancelled before it starts: the default Count and no progress at all.
        cancelled.cancel = true;
        EXPECT_EQ(search("12", text, 0, cancelled, 64, kNie), Count{});
        EXPECT_EQ(cancelled.done.load(), 0);

        // Past its deadline: one piece, then a pause that says where it stood.
        trevalo::Progress paused;
        // A deadline already past: the search does one piece of 64 alignments and returns -1. Only
        // done below total tells this pause apart from a real miss, which is how inPausedPieces
        // decides to continue.
        const Count first =
            search("12", text, 0, paused, 64, std::chrono::steady_clock::time_point::min());
        EXPECT_EQ(first.position, -1);
        EXPECT_EQ(paused.done.load(), 64);
        EXPECT_GT(first.comparisons, 0);
    }
}

// Names each instance after Impl::name, which is why every name must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryImplementation, FastSearch, testing::ValuesIn(implementations()),
                         [](const testing::TestParamInfo<Impl>& info) { return info.param.name; });

} // namespace
