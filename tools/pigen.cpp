// pigen: writes "3." followed by exactly STELLEN decimal places of pi, with no
// line break, to DATEI (or to standard output).
//
// The digits are truncated, never rounded: pi is computed by MPFR rounded
// towards zero at a precision of STELLEN + kGuardDigits decimal digits, so the
// value v satisfies v <= pi < v + ulp. Cutting v's decimal expansion after
// STELLEN places gives pi's own digits unless the guard digits of v are all
// '9' (then pi might carry into the last kept place); that case is reported
// as an error instead of writing a possibly wrong digit.
//
// Cost: time and memory are those of mpfr_const_pi and one mpfr_get_str at
// about 3.33 bits per digit; 10^9 places need several GiB of memory.

#include <mpfr.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr unsigned long kGuardDigits = 20;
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

    const unsigned long long digits = places + 1 + kGuardDigits; // "3" counts too
    const auto bits =
        static_cast<mpfr_prec_t>(std::ceil(static_cast<double>(digits) * 3.3219280948873623)) + 64;
    mpfr_t pi;
    mpfr_init2(pi, bits);
    mpfr_const_pi(pi, MPFR_RNDZ);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, digits, pi, MPFR_RNDZ);
    mpfr_clear(pi);
    mpfr_free_cache();
    if (text == nullptr || exponent != 1 || text[0] != '3') {
        std::fprintf(stderr, "Pi konnte nicht berechnet werden.\n");
        return 1;
    }
    const char* guard = text + 1 + places;
    if (std::strspn(guard, "9") == kGuardDigits) {
        std::fprintf(stderr, "Die Schutzstellen reichen nicht aus, um sicher abzuschneiden.\n");
        mpfr_free_str(text);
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
            mpfr_free_str(text);
            return 1;
        }
    }
    bool ok = writeAll(out, "3.", 2) && writeAll(out, text + 1, places);
    ok = (out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0) && ok;
    mpfr_free_str(text);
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
