// Loading RTF documents and plain Windows-1252 text through loadText against
// reading the same file into a std::string, side by side in one run; the
// ratios are printed at the end (goal: an RTF load <= 2 x the plain read of
// the same file).
//
// Run:   build-dir/bench/bench_rtf
// The inputs (about 52 MB each) are made on the first run and kept for the
// next; remove them with  rm /tmp/trevalo_bench_rtf_*
//   word.rtf     as a word processor writes it: every run of text wrapped in
//                formatting control words, umlauts as \'hh, tables, footnotes,
//                a small picture in hex every 40 paragraphs (pictures: 40 %)
//   photos.rtf   the same with a photo of 300 KB every 12 paragraphs, as
//                worksheets of that size are (pictures: 97 %)
//   light.rtf    little markup, as pandoc writes it: text with \uN umlauts
//   cp1252.txt   German text in Windows-1252 with CR LF, for the plain path
//   utf8lf.txt   the same in UTF-8 with LF

#include "bench/bench_support.h"
#include "text/load.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTargetSize = 52'000'000;

const char* const kInputs[] = {"word.rtf", "photos.rtf", "light.rtf", "cp1252.txt", "utf8lf.txt"};

fs::path inputPath(const std::string& name) {
    return fs::path("/tmp") / ("trevalo_bench_rtf_" + name);
}

// Sentences of a worksheet, umlauts as Windows-1252 bytes.
const char* const kSentences[] = {
    "Die Weimarer Republik bestand von 1918 bis 1933 und war die erste Demokratie.",
    "Gr\xFC\xDF"
    "e aus M\xFCnchen: Die \xC4pfel und Birnen sind reif, sagt Frau M\xFCller.",
    "Aufgabe 3: Berechne die Fl\xE4"
    "che des Dreiecks und begr\xFCnde deinen L\xF6sungsweg.",
    "Baden-W\xFCrttemberg entstand 1952 aus drei L\xE4ndern im S\xFC"
    "dwesten.",
};

// Every byte >= 0x80 as \'hh, or as \uN with a '?' fallback.
std::string escaped(const std::string& text, bool unicode) {
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else if (unicode) {
            out += "\\u" + std::to_string(c) + "?";
        } else {
            out += "\\'";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string wordDocument(std::size_t pictureEvery, int pictureLines) {
    std::string doc = "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0"
                      "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Times New Roman;}"
                      "{\\f1\\fswiss\\fcharset0\\fprq2 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}}"
                      "{\\colortbl;\\red0\\green0\\blue0;}"
                      "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 \\snext0 Normal;}}"
                      "{\\*\\rsidtbl \\rsid1231\\rsid4567}\\paperw11906\\paperh16838\n";
    const std::string run = "\\rtlch\\fcs1 \\af0\\afs24 \\ltrch\\fcs0 \\f0\\fs24\\lang1031"
                            "\\langfe1031\\insrsid4567\\charrsid1231 ";
    const std::string para = "\\pard\\plain \\ltrpar\\s0\\ql \\li0\\ri0\\sa160\\sl259\\slmult1"
                             "\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright"
                             "\\rin0\\lin0\\itap0 ";
    std::string picture = "{\\*\\shppict{\\pict\\pngblip\\picw2000\\pich2000\\picwgoal1134"
                          "\\pichgoal1134 ";
    for (int line = 0; line < pictureLines; ++line) {
        for (int k = 0; k < 64; ++k) {
            picture.push_back("0123456789abcdef"[(line * 7 + k * 13) % 16]);
        }
        picture += "\r\n";
    }
    picture += "}}{\\nonshppict{\\pict\\wmetafile8\\picw2000\\pich2000 0100090000}}";
    for (std::size_t n = 0; doc.size() < kTargetSize; ++n) {
        const std::string sentence = escaped(kSentences[n % 4], false);
        if (n % 25 == 24) {
            // A table of two rows.
            for (int row = 0; row < 2; ++row) {
                doc += "\\trowd \\irow" + std::to_string(row) +
                       "\\ts11\\trgaph108\\trleft-108\\cellx4536\\cellx9072" + para + "\\intbl {" +
                       run + "Jahr 19" + std::to_string(10 + row) + "}\\cell " + para +
                       "\\intbl {" + run + sentence.substr(0, 30) + "}\\cell " + "{\\trowd\\irow" +
                       std::to_string(row) + "\\cellx4536\\cellx9072\\row}\n";
            }
        } else if (n % pictureEvery == pictureEvery - 1) {
            doc += para + "{" + run + "}" + picture + "\\par\n";
        } else {
            doc += para + "{" + run + sentence + "}{" + run + "\\b fett}{" + run + " " + sentence +
                   "}";
            if (n % 30 == 5) {
                doc += "{\\cs15\\super\\chftn}{\\footnote \\pard\\plain \\s16\\fs20 {\\cs15"
                       "\\super\\chftn} " +
                       sentence + "}";
            }
            doc += "\\par\n";
        }
    }
    return doc + "}";
}

std::string lightDocument() {
    std::string doc = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\fswiss Helvetica;}}\n";
    for (std::size_t n = 0; doc.size() < kTargetSize; ++n) {
        doc += "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 " + escaped(kSentences[n % 4], true) + " " +
               escaped(kSentences[(n + 1) % 4], true) + "\\par}\n";
    }
    return doc + "}";
}

std::string plainText(bool utf8) {
    std::string text;
    for (std::size_t n = 0; text.size() < kTargetSize; ++n) {
        text += kSentences[n % 4];
        text += n % 3 == 2 ? "\r\n" : " ";
    }
    if (!utf8) {
        return text;
    }
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\r') {
            continue;
        }
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

void makeInputs() {
    for (const std::string name : kInputs) {
        const fs::path file = inputPath(name);
        std::error_code ec;
        if (fs::file_size(file, ec) >= kTargetSize && !ec) {
            continue;
        }
        const std::string content = name == "word.rtf"     ? wordDocument(40, 250)
                                    : name == "photos.rtf" ? wordDocument(12, 4600)
                                    : name == "light.rtf"  ? lightDocument()
                                                           : plainText(name == "utf8lf.txt");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            std::exit(1);
        }
    }
}

// The baseline: open, size, one std::string, read() until the end.
std::string plainRead(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    std::string data(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < data.size()) {
        const ssize_t r = ::read(fd, data.data() + got, data.size() - got);
        if (r <= 0) {
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

void BM_PlainRead(benchmark::State& state, std::string name) {
    const fs::path file = inputPath(name);
    for (auto _ : state) {
        std::string bytes = plainRead(file);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

void BM_LoadText(benchmark::State& state, std::string name) {
    const fs::path file = inputPath(name);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = loadText(file);
        benchmark::DoNotOptimize(text.data());
        size = text.size();
    }
    if (size == 0) {
        state.SkipWithError("no text");
    }
    state.counters["text_MB"] = static_cast<double>(size) / 1e6;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

// Each load's time over the plain read's of the same file, each the fastest
// of its repetitions.
class RatioReporter : public FastestReporter {
public:
    void Finalize() override {
        FastestReporter::Finalize();
        for (const std::string name : kInputs) {
            const auto plain = realSeconds("BM_PlainRead/" + name);
            const auto load = realSeconds("BM_LoadText/" + name);
            if (plain && load) {
                std::printf(
                    "%-11s fastest loadText %.1f ms / fastest plain read %.1f ms = %.2f%s\n",
                    name.c_str(), *load * 1e3, *plain * 1e3, *load / *plain,
                    name.ends_with(".rtf") ? " (goal <= 2)" : "");
            }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    makeInputs();
    for (const std::string name : kInputs) {
        for (auto* b :
             {benchmark::RegisterBenchmark(("BM_PlainRead/" + name).c_str(), BM_PlainRead, name),
              benchmark::RegisterBenchmark(("BM_LoadText/" + name).c_str(), BM_LoadText, name)}) {
            b->Iterations(1)->Repetitions(7)->UseRealTime()->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
