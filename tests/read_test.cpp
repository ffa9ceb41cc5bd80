// Reading a file's bytes (text/read.h) and the load built on it: the pieces
// the reader reports, files that change while read, progress and cancel, and
// the load's fast path for plain ASCII against the decoder it stands in for.

#include "text/decode.h"
#include "text/load.h"
#include "text/read.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The piece size readFile is expected to report in: 256 KiB, and every piece but the last must be
// exactly this long.
constexpr std::size_t kPiece = std::size_t{256} << 10;

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

using testhilfe::TempDir;

// "3." followed by digits from a fixed seed, cut to exactly n bytes; n of 0 or 1 gives "" or "3".
std::string digits(std::size_t n) {
    std::string s = "3.";
    std::mt19937 random(7);
    while (s.size() < n) {
        s.push_back(static_cast<char>('0' + random() % 10));
    }
    s.resize(n);
    return s;
}

// Records what readFile reports and runs `onPiece` after each piece.
class Recorder final : public ReadObserver {
public:
    void opened(std::size_t size) override { sizes.push_back(size); }
    void piece(std::string_view bytes) override {
        seen.append(bytes);
        pieces.push_back(bytes.size());
        // Called after the piece is recorded, so a count of 1 means the first piece has already
        // been delivered.
        onPiece(pieces.size());
    }
    std::vector<std::size_t> sizes;
    std::vector<std::size_t> pieces;
    std::string seen;
    std::function<void(std::size_t count)> onPiece = [](std::size_t) {};
};

} // namespace

TEST(ReadFile, ReportsTheSizeThenEveryPieceInOrder) {
    TempDir dir;
    struct Case {
        const char* name;
        std::size_t size;
    };
    // Around the piece size, and large enough to be asked for in huge pages.
    const std::vector<Case> cases = {
        {"empty", 0},
        {"one byte", 1},
        {"one piece less one", kPiece - 1},
        {"one piece", kPiece},
        {"one piece and one byte", kPiece + 1},
        {"many pieces", 41 * kPiece + 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string content = digits(c.size);
        writeFile(dir / "f.txt", content);
        Recorder recorder;
        EXPECT_EQ(readFile(dir / "f.txt", &recorder), content);
        // opened is reported exactly once, with the size the file has when opened.
        EXPECT_EQ(recorder.sizes, std::vector<std::size_t>{c.size});
        EXPECT_EQ(recorder.seen, content);
        // Every piece but the last is full; the last may be shorter, and an empty file may report
        // none.
        for (std::size_t i = 0; i + 1 < recorder.pieces.size(); ++i) {
            EXPECT_EQ(recorder.pieces[i], kPiece);
        }
        EXPECT_EQ(readFile(dir / "f.txt"), content); // without an observer
    }
}

TEST(ReadFile, FileChangingWhileReadGivesWhatWasRead) {
    TempDir dir;
    const fs::path file = dir / "f.txt";
    const std::string content = digits(3 * kPiece);
    {
        SCOPED_TRACE("shrinks after the first piece");
        writeFile(file, content);
        Recorder recorder;
        recorder.onPiece = [&](std::size_t n) {
            if (n == 1) {
                // The file shrinks to kPiece + 10 bytes after the first piece, so the read ends
                // with the 10 bytes left beyond it.
                fs::resize_file(file, kPiece + 10);
            }
        };
        EXPECT_EQ(readFile(file, &recorder), content.substr(0, kPiece + 10));
    }
    {
        SCOPED_TRACE("grows after the first piece");
        writeFile(file, content);
        Recorder recorder;
        recorder.onPiece = [&](std::size_t n) {
            if (n == 1) {
                std::ofstream(file, std::ios::binary | std::ios::app) << "Ende";
            }
        };
        EXPECT_EQ(readFile(file, &recorder), content + "Ende");
        // The appended "Ende" is read, yet opened still reported the size at opening.
        EXPECT_EQ(recorder.sizes, std::vector<std::size_t>{content.size()});
    }
    {
        // The string the read goes into grows several times on the way.
        SCOPED_TRACE("grows to several times its size");
        writeFile(file, content);
        // Five times the content, 15 more pieces, so the file ends far past the size reported at
        // opening.
        const std::string more = digits(5 * content.size());
        Recorder recorder;
        recorder.onPiece = [&](std::size_t n) {
            if (n == 1) {
                std::ofstream(file, std::ios::binary | std::ios::app) << more;
            }
        };
        const std::string read = readFile(file, &recorder);
        EXPECT_EQ(read.size(), content.size() + more.size());
        EXPECT_TRUE(read == content + more);
        EXPECT_TRUE(recorder.seen == read);
    }
}

TEST(ReadFile, AnObserverStopsTheReadByThrowing) {
    TempDir dir;
    writeFile(dir / "f.txt", digits(5 * kPiece));
    Recorder recorder;
    recorder.onPiece = [](std::size_t n) {
        if (n == 2) {
            // The exception passes out of readFile to the caller, and no third piece is reported.
            throw TextLoadCancelled();
        }
    };
    EXPECT_THROW((void)readFile(dir / "f.txt", &recorder), TextLoadCancelled);
    EXPECT_EQ(recorder.pieces.size(), 2u);
}

// loadText decides "plain ASCII without line breaks" piece by piece, in place
// of decodeText's own check: both must give the same text for every file.
TEST(LoadText, FastPathAgreesWithTheDecoder) {
    TempDir dir;
    const std::string big = digits(3 * kPiece);
    // Overwrites bytes at a position in a copy of big, keeping its length, so a single byte lands
    // at a chosen place relative to the piece seams.
    auto with = [&](std::size_t at, const std::string& bytes) {
        std::string s = big;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    struct Case {
        const char* name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"digits", big},
        {"CR in the last byte", with(big.size() - 1, "\r")},
        {"LF as the first byte of the second piece", with(kPiece, "\n")},
        {"umlaut in UTF-8 across two pieces", with(kPiece - 1, "\xC3\xBC")},
        {"Windows-1252 byte in the third piece", with(2 * kPiece + 5, "\xE4")},
        {"rich text, all ASCII", "{\\rtf1 fett {\\b x}}"},
        {"rich text prefix, malformed", "{\\rtf1 offen"},
        {"UTF-8 byte order mark", "\xEF\xBB\xBFz"},
        {"NUL bytes", std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "f.txt", c.content);
        // decodeText over the whole content is the reference that the piecewise fast path must
        // match.
        EXPECT_EQ(loadText(dir / "f.txt"), decodeText(c.content));
    }
}

TEST(LoadText, ReportsProgressAndHonoursCancel) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"plain digits", digits(2 * kPiece + 3)},
        {"needs decoding", digits(2 * kPiece) + "\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "f.txt", c.content);
        trevalo::Progress progress;
        EXPECT_EQ(loadText(dir / "f.txt", &progress), decodeText(c.content));
        const auto size = static_cast<std::int64_t>(c.content.size());
        // Both come out at twice the byte count whether or not the content needs decoding, and at
        // 0 for the empty file.
        EXPECT_EQ(progress.total.load(), 2 * size);
        EXPECT_EQ(progress.done.load(), 2 * size);

        trevalo::Progress cancelled;
        cancelled.cancel = true;
        // With cancel set in advance the load throws, having done no more than one piece, and no
        // more than the file holds: 0 for the empty file.
        EXPECT_THROW((void)loadText(dir / "f.txt", &cancelled), TextLoadCancelled);
        EXPECT_LE(cancelled.done.load(), std::min(size, static_cast<std::int64_t>(kPiece)));
    }
}
