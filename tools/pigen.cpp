// pigen: writes "3." followed by exactly STELLEN decimal places of pi, with no
// line break, to DATEI (or to standard output).
//
// The digits come from pi/chudnovsky.h: Chudnovsky's series by binary
// splitting on GMP, on two threads, cut and never rounded (see there for how
// the guard digits decide the cut). The tests compare it with MPFR's
// independent computation.
//
// Cost: 10^8 places take about a minute on two cores; memory peaks at a small
// multiple of 1.4 bytes per place.

#include "pi/chudnovsky.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

constexpr unsigned long long kMaxDigits = 10'000'000'000ULL;

int usage(const char* message) {
    std::fprintf(stderr,
                 "%s\n"
                 "Aufruf: pigen STELLEN [DATEI]\n"
                 "Schreibt \"3.\" und genau STELLEN Nachkommastellen von Pi (abgeschnitten,\n"
                 "nicht gerundet, ohne Zeilenumbruch) in DATEI oder auf die Standardausgabe.\n",
                 message);
    return 2;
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        return usage("Falsche Anzahl von Argumenten.");
    }
    unsigned long long places = 0;
    if (!parseDigits(argv[1], places)) {
        return usage("STELLEN muss eine ganze Zahl von 1 bis 10000000000 sein.");
    }

    std::string text;
    try {
        text = pi::piStellen(places);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "Pi konnte nicht berechnet werden: %s\n", fehler.what());
        return 1;
    }

    // Into a temporary file first, so an interrupted run never leaves a
    // complete-looking but short DATEI behind.
    std::string target;
    std::string temporary;
    std::FILE* out = stdout;
    if (argc == 3) {
        target = argv[2];
        temporary = target + ".tmp";
        out = std::fopen(temporary.c_str(), "wb");
        if (out == nullptr) {
            std::fprintf(stderr, "Konnte %s nicht anlegen: %s\n", temporary.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    bool ok = writeAll(out, text.data(), text.size());
    ok = (out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0) && ok;
    if (ok && !target.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "Schreiben fehlgeschlagen: %s\n", std::strerror(errno));
        if (!temporary.empty()) {
            std::remove(temporary.c_str());
        }
        return 1;
    }
    return 0;
}
