// pigen: writes "3." followed by exactly STELLEN decimal places of pi, with no
// line break, to DATEI (or to standard output).
//
// The digits come from pi/chudnovsky.h: Chudnovsky's series by binary
// splitting on GMP, on two threads, cut and never rounded (see there for how
// the guard digits decide the cut). The tests compare it with MPFR's
// independent computation.
//
// "Mehr Stellen von Pi" runs it as a child process, so that no end of the
// computation (cancelled, crashed, out of memory) takes the window down. What
// the two say to each other, line by line on standard error:
//   stand N     with --fortschritt: N thousandths of the work are done
//               (0 .. 1000), written every 0.1 s when it changed
//   other text  a message for the user, in German
// and the exit status: 0 DATEI is written; 1 failed (a message says why);
// 2 wrong arguments; 3 out of memory. DATEI appears only complete: it is
// written as DATEI.tmp and renamed.
//
// Cost: 10^8 places take about a minute on two cores; memory peaks at about
// 7 bytes per place (pi::memoryNeeded).

#include "pi/chudnovsky.h"

#include <gmp.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

constexpr unsigned long long kMaxDigits = 10'000'000'000ULL;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutOfMemory = 3;

int usage(const char* message) {
    std::fprintf(stderr,
                 "%s\n"
                 "Aufruf: pigen [--fortschritt] STELLEN [DATEI]\n"
                 "Schreibt \"3.\" und genau STELLEN Nachkommastellen von Pi (abgeschnitten,\n"
                 "nicht gerundet, ohne Zeilenumbruch) in DATEI oder auf die Standardausgabe.\n"
                 "Mit --fortschritt meldet es auf der Standardfehlerausgabe Zeilen\n"
                 "\"stand N\" mit N Tausendsteln der Arbeit.\n",
                 message);
    return kExitUsage;
}

[[noreturn]] void outOfMemory() {
    static const char message[] = "Der Arbeitsspeicher reicht für so viele Stellen nicht.\n";
    // Only async-signal-safe calls: the heap is exhausted.
    [[maybe_unused]] const auto written = ::write(2, message, sizeof message - 1);
    std::_Exit(kExitOutOfMemory);
}

// GMP aborts the process when an allocation fails; these end it with the
// out-of-memory status and message instead.
void* gmpAllocate(std::size_t size) {
    void* p = std::malloc(size);
    if (p == nullptr) {
        outOfMemory();
    }
    return p;
}
void* gmpReallocate(void* old, std::size_t, std::size_t size) {
    void* p = std::realloc(old, size);
    if (p == nullptr) {
        outOfMemory();
    }
    return p;
}
void gmpFree(void* p, std::size_t) {
    std::free(p);
}

// Parses a decimal count without sign, spaces or suffix.
bool parseDigits(const char* s, unsigned long long& n) {
    if (*s < '0' || *s > '9') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    n = std::strtoull(s, &end, 10);
    return errno == 0 && *end == '\0' && n >= 1 && n <= kMaxDigits;
}

bool writeAll(std::FILE* out, const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, out) == size;
}

// Writes "stand N" lines for `progress` on a thread of its own until destroyed.
class ProgressLines {
public:
    explicit ProgressLines(const trevalo::Progress& progress)
        : thread_([this, &progress] { run(progress); }) {}
    ~ProgressLines() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    ProgressLines(const ProgressLines&) = delete;
    ProgressLines& operator=(const ProgressLines&) = delete;

private:
    void run(const trevalo::Progress& progress) {
        int last = -1;
        std::unique_lock lock(mutex_);
        while (!stop_) {
            const int now = progress.permille();
            if (now != last) {
                std::fprintf(stderr, "stand %d\n", now);
                last = now;
            }
            wake_.wait_for(lock, std::chrono::milliseconds(100));
        }
        if (progress.permille() != last) {
            std::fprintf(stderr, "stand %d\n", progress.permille());
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

std::string compute(unsigned long long places, bool showProgress) {
    trevalo::Progress progress;
    if (!showProgress) {
        return pi::piDigits(places, &progress);
    }
    ProgressLines lines(progress);
    return pi::piDigits(places, &progress);
}

} // namespace

int main(int argc, char** argv) {
    mp_set_memory_functions(gmpAllocate, gmpReallocate, gmpFree);
    std::set_new_handler(outOfMemory);

    bool showProgress = false;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--fortschritt") {
        showProgress = true;
        first = 2;
    }
    if (argc - first < 1 || argc - first > 2) {
        return usage("Falsche Anzahl von Argumenten.");
    }
    unsigned long long places = 0;
    if (!parseDigits(argv[first], places)) {
        return usage("STELLEN muss eine ganze Zahl von 1 bis 10000000000 sein.");
    }

    std::string text;
    try {
        text = compute(places, showProgress);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "Pi konnte nicht berechnet werden: %s\n", fehler.what());
        return kExitFailed;
    }

    // Into a temporary file first, so an interrupted run never leaves a
    // complete-looking but short DATEI behind.
    std::string target;
    std::string temporary;
    std::FILE* out = stdout;
    if (argc - first == 2) {
        target = argv[first + 1];
        temporary = target + ".tmp";
        out = std::fopen(temporary.c_str(), "wb");
        if (out == nullptr) {
            std::fprintf(stderr, "Die Datei %s konnte nicht angelegt werden: %s\n",
                         temporary.c_str(), std::strerror(errno));
            return kExitFailed;
        }
    }
    bool ok = writeAll(out, text.data(), text.size());
    ok = (out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0) && ok;
    if (ok && !target.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "Die Datei %s konnte nicht geschrieben werden: %s\n",
                     target.empty() ? "(Standardausgabe)" : target.c_str(), std::strerror(errno));
        if (!temporary.empty()) {
            std::remove(temporary.c_str());
        }
        return kExitFailed;
    }
    return 0;
}
