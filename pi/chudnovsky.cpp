#include "pi/chudnovsky.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace pi {
namespace {

constexpr std::uint64_t kGuardDigits = 20;
constexpr double kDigitsPerTerm = 14.181647462725477; // log10(640320^3 / 1728)
constexpr unsigned long kA = 13591409;
constexpr unsigned long kB = 545140134;
constexpr unsigned long kC3Over24 = 10939058860032000UL; // 640320^3 / 24

// An mpz_t that frees itself.
struct Z {
    mpz_t v;
    Z() { mpz_init(v); }
    ~Z() { mpz_clear(v); }
    Z(const Z&) = delete;
    Z& operator=(const Z&) = delete;
};

// A number as its prime factors: (prime, exponent), ascending primes.
using Faktoren = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Smallest prime factors of the odd numbers up to a bound, by Eratosthenes'
// sieve: 4 bytes per two numbers.
class Sieb {
public:
    explicit Sieb(std::uint64_t bis)
        : kleinster_(bis / 2 + 1, 0) {
        for (std::uint64_t p = 3; p * p <= bis; p += 2) {
            if (kleinster_[p / 2] != 0) {
                continue;
            }
            for (std::uint64_t m = p * p; m <= bis; m += 2 * p) {
                if (kleinster_[m / 2] == 0) {
                    kleinster_[m / 2] = static_cast<std::uint32_t>(p);
                }
            }
        }
    }
    // Appends the factors of n (>= 1) with exponents times `mal`, unsorted.
    void zerlege(std::uint64_t n, std::uint32_t mal, Faktoren& f) const {
        std::uint32_t zwei = 0;
        while (n % 2 == 0) {
            n /= 2;
            ++zwei;
        }
        if (zwei > 0) {
            f.emplace_back(2, zwei * mal);
        }
        while (n > 1) {
            const std::uint32_t k = kleinster_[n / 2];
            const auto p = static_cast<std::uint32_t>(k == 0 ? n : k);
            std::uint32_t e = 0;
            while (n % p == 0) {
                n /= p;
                ++e;
            }
            f.emplace_back(p, e * mal);
        }
    }

private:
    std::vector<std::uint32_t> kleinster_; // of 2i + 1; 0 for a prime
};

// Sorts and combines equal primes.
void ordne(Faktoren& f) {
    std::sort(f.begin(), f.end());
    std::size_t n = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (n > 0 && f[n - 1].first == f[i].first) {
            f[n - 1].second += f[i].second;
        } else {
            f[n++] = f[i];
        }
    }
    f.resize(n);
}

Faktoren vereinige(const Faktoren& a, const Faktoren& b) {
    Faktoren f;
    f.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
            f.push_back(a[i++]);
        } else if (i == a.size() || b[j].first < a[i].first) {
            f.push_back(b[j++]);
        } else {
            f.emplace_back(a[i].first, a[i].second + b[j].second);
            ++i;
            ++j;
        }
    }
    return f;
}

// The product of `zahlen`, by a balanced tree so that the big products are few.
void produkt(mpz_t ergebnis, const std::uint64_t* zahlen, std::size_t n) {
    if (n <= 16) {
        mpz_set_ui(ergebnis, 1);
        for (std::size_t i = 0; i < n; ++i) {
            mpz_mul_ui(ergebnis, ergebnis, zahlen[i]);
        }
        return;
    }
    Z rechts;
    produkt(ergebnis, zahlen, n / 2);
    produkt(rechts.v, zahlen + n / 2, n - n / 2);
    mpz_mul(ergebnis, ergebnis, rechts.v);
}

// Divides P1 and Q2 by their greatest common divisor, known from their
// factors (only the factors the lists know of: Q's constant 640320^3 / 24 is
// not in them).
void entferneGgt(Z& P1, Faktoren& fP1, Z& Q2, Faktoren& fQ2) {
    std::vector<std::uint64_t> potenzen;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < fP1.size() && j < fQ2.size()) {
        if (fP1[i].first < fQ2[j].first) {
            ++i;
        } else if (fQ2[j].first < fP1[i].first) {
            ++j;
        } else {
            const std::uint32_t e = std::min(fP1[i].second, fQ2[j].second);
            const std::uint64_t p = fP1[i].first;
            // p^e in pieces that fit 64 bits (p < 2^32, so p^2 always does).
            std::uint64_t stueck = 1;
            for (std::uint32_t k = 0; k < e; ++k) {
                if (stueck > UINT64_MAX / p) {
                    potenzen.push_back(stueck);
                    stueck = 1;
                }
                stueck *= p;
            }
            potenzen.push_back(stueck);
            fP1[i++].second -= e;
            fQ2[j++].second -= e;
        }
    }
    if (potenzen.empty()) {
        return;
    }
    const auto leer = [](const std::pair<std::uint32_t, std::uint32_t>& f) {
        return f.second == 0;
    };
    std::erase_if(fP1, leer);
    std::erase_if(fQ2, leer);
    Z g;
    produkt(g.v, potenzen.data(), potenzen.size());
    mpz_divexact(P1.v, P1.v, g.v);
    mpz_divexact(Q2.v, Q2.v, g.v);
}

// Progress of the series: terms summed so far, out of `terms`.
struct Reihe {
    std::uint64_t terms;
    PiFortschritt* fortschritt;
    const Sieb* sieb; // null: no common factors are removed
    std::atomic<std::uint64_t> fertig{0};

    bool abgebrochen() const {
        return fortschritt != nullptr && fortschritt->abbrechen.load(std::memory_order_relaxed);
    }
    // The series is about 60 % of the work, the rest division and conversion.
    void melde(std::uint64_t neu) {
        const std::uint64_t summe = fertig.fetch_add(neu, std::memory_order_relaxed) + neu;
        if (fortschritt != nullptr) {
            fortschritt->promille.store(static_cast<int>(600 * summe / terms),
                                        std::memory_order_relaxed);
        }
    }
};

constexpr std::uint64_t kMeldeGroesse = 4096;
// Common factors are removed from the nodes this deep and deeper; above, the
// factor lists grow long and the division costs more than it saves.
constexpr int kGgtAbTiefe = 4;

// One node of the binary splitting: P, Q, T of the terms [a, b), and, for
// nodes below kGgtAbTiefe, the factors of P and Q.
struct Knoten {
    Z P, Q, T;
    Faktoren fP, fQ;
};

// The node [a, b) at depth `tiefe` (the two halves of the series are depth 1).
// needP: P is wanted by the caller (the rightmost branch of the tree never
// needs it). Every node's P, Q and T may be divided by a common factor: the
// series' value T / Q and the parent's formulas stay the same. Returns false
// when cancelled.
bool split(std::uint64_t a, std::uint64_t b, Knoten& k, bool needP, Reihe& reihe, bool melden,
           int tiefe) {
    const bool listen = reihe.sieb != nullptr && tiefe > kGgtAbTiefe;
    if (b - a == 1) {
        if (a == 0) {
            mpz_set_ui(k.P.v, 1);
            mpz_set_ui(k.Q.v, 1);
        } else {
            mpz_set_ui(k.P.v, 6 * a - 5);
            mpz_mul_ui(k.P.v, k.P.v, 2 * a - 1);
            mpz_mul_ui(k.P.v, k.P.v, 6 * a - 1);
            mpz_neg(k.P.v, k.P.v);
            mpz_set_ui(k.Q.v, a);
            mpz_mul_ui(k.Q.v, k.Q.v, a);
            mpz_mul_ui(k.Q.v, k.Q.v, a);
            mpz_mul_ui(k.Q.v, k.Q.v, kC3Over24);
            if (listen) {
                reihe.sieb->zerlege(6 * a - 5, 1, k.fP);
                reihe.sieb->zerlege(2 * a - 1, 1, k.fP);
                reihe.sieb->zerlege(6 * a - 1, 1, k.fP);
                ordne(k.fP);
                reihe.sieb->zerlege(a, 3, k.fQ);
                ordne(k.fQ);
            }
        }
        mpz_mul_ui(k.T.v, k.P.v, kA + kB * a);
        if (melden) {
            reihe.melde(1);
        }
        return true;
    }
    if (melden && b - a < kMeldeGroesse) {
        if (!split(a, b, k, needP, reihe, false, tiefe)) {
            return false;
        }
        reihe.melde(b - a);
        return true;
    }
    if (b - a >= kMeldeGroesse && reihe.abgebrochen()) {
        return false;
    }
    const std::uint64_t m = a + (b - a) / 2;
    Knoten r;
    if (!split(a, m, k, true, reihe, melden, tiefe + 1) ||
        !split(m, b, r, needP, reihe, melden, tiefe + 1)) {
        return false;
    }
    if (reihe.sieb != nullptr && tiefe >= kGgtAbTiefe) {
        entferneGgt(k.P, k.fP, r.Q, r.fQ);
    }
    // T = T1 Q2 + P1 T2, Q = Q1 Q2, P = P1 P2.
    mpz_mul(k.T.v, k.T.v, r.Q.v);
    mpz_mul(r.T.v, r.T.v, k.P.v);
    mpz_add(k.T.v, k.T.v, r.T.v);
    mpz_mul(k.Q.v, k.Q.v, r.Q.v);
    if (needP) {
        mpz_mul(k.P.v, k.P.v, r.P.v);
    }
    if (listen) {
        k.fQ = vereinige(k.fQ, r.fQ);
        k.fP = needP ? vereinige(k.fP, r.fP) : Faktoren();
    } else {
        k.fQ.clear();
        k.fP.clear();
    }
    return true;
}

std::uint64_t bits(const mpz_t z) {
    return mpz_sizeinbase(z, 2);
}

// Writes the decimal digits of x (which has `digits` digits, the first
// nonzero) to out[0 .. digits - 1]; halves above `schwelle` digits are
// converted on two threads.
void dezimal(const mpz_t x, std::uint64_t digits, char* out, int threads) {
    if (threads < 2 || digits < 100'000) {
        // mpz_get_str writes up to sizeinbase + 1 characters; sizeinbase may
        // be one too large, so convert into a buffer and right-align.
        std::string puffer(mpz_sizeinbase(x, 10) + 2, '\0');
        mpz_get_str(puffer.data(), 10, x);
        const std::size_t len = std::strlen(puffer.c_str());
        std::memset(out, '0', digits - len);
        std::memcpy(out + (digits - len), puffer.data(), len);
        return;
    }
    const std::uint64_t low = digits / 2;
    Z power, high, rest;
    mpz_ui_pow_ui(power.v, 10, low);
    mpz_tdiv_qr(high.v, rest.v, x, power.v);
    mpz_clear(power.v);
    mpz_init(power.v);
    std::thread second([&] { dezimal(rest.v, low, out + (digits - low), threads / 2); });
    dezimal(high.v, digits - low, out, threads - threads / 2);
    second.join();
}

} // namespace

std::string piStellen(std::uint64_t stellen, PiFortschritt* fortschritt) {
    if (stellen < 1) {
        throw std::invalid_argument("piStellen: mindestens eine Stelle");
    }
    const std::uint64_t digits = stellen + kGuardDigits; // after the point
    const std::uint64_t terms =
        static_cast<std::uint64_t>(static_cast<double>(digits) / kDigitsPerTerm) + 2;
    // Smallest prime factors up to 6 * terms, for the common factors of the
    // nodes; beyond 32-bit primes (far more places than memory allows) none.
    std::unique_ptr<Sieb> sieb;
    if (6 * terms < (std::uint64_t{1} << 32)) {
        sieb = std::make_unique<Sieb>(6 * terms);
    }
    Reihe reihe{terms, fortschritt, sieb.get()};

    // sqrt(10005) scaled by 10^digits, beside the series on a thread of its own.
    Z wurzel;
    auto wurzelFertig = std::async(std::launch::async, [&] {
        mpz_ui_pow_ui(wurzel.v, 10, 2 * digits);
        mpz_mul_ui(wurzel.v, wurzel.v, 10005);
        mpz_sqrt(wurzel.v, wurzel.v);
    });

    // The series in two halves on two threads.
    Knoten links;
    Knoten rechts;
    const std::uint64_t mitte = terms / 2;
    bool linksOk = true;
    bool rechtsOk = true;
    if (mitte > 0) {
        std::thread zweiter([&] { rechtsOk = split(mitte, terms, rechts, false, reihe, true, 1); });
        linksOk = split(0, mitte, links, true, reihe, true, 1);
        zweiter.join();
    } else {
        linksOk = split(0, terms, links, false, reihe, true, 1);
    }
    wurzelFertig.get();
    sieb.reset();
    if (!linksOk || !rechtsOk || reihe.abgebrochen()) {
        throw PiAbgebrochen();
    }
    Z& Q = links.Q;
    Z& T = links.T;
    if (mitte > 0) {
        // T = T1 Q2 + P1 T2 and Q = Q1 Q2. P1 T2 and Q1 Q2 on two cores, then
        // T1 Q2 once P1 is freed: the peak memory stays near that of two
        // products, not three.
        const auto frei = [](Z& z) {
            mpz_clear(z.v); // gives the memory back now, not at the end
            mpz_init(z.v);
        };
        std::thread produkt([&] {
            mpz_mul(rechts.T.v, rechts.T.v, links.P.v);
            frei(links.P);
        });
        mpz_mul(Q.v, Q.v, rechts.Q.v);
        produkt.join();
        mpz_mul(T.v, T.v, rechts.Q.v);
        frei(rechts.Q);
        mpz_add(T.v, T.v, rechts.T.v);
        frei(rechts.T);
    }
    if (fortschritt != nullptr) {
        fortschritt->promille = 650;
        if (reihe.abgebrochen()) {
            throw PiAbgebrochen();
        }
    }

    // pi 10^digits = 426880 sqrt(10005) 10^digits Q / T. Q and T are exact but
    // far longer than the result needs: dropping the same number of low bits
    // from both changes Q / T by a relative 2^-(prec - 2) at most, far below
    // one unit of the result when prec exceeds its bits by 64.
    const auto prec =
        static_cast<std::uint64_t>(std::ceil(static_cast<double>(digits) * 3.3219280948873623)) +
        64;
    if (bits(T.v) > prec) {
        const std::uint64_t drop = bits(T.v) - prec;
        mpz_tdiv_q_2exp(T.v, T.v, drop);
        mpz_tdiv_q_2exp(Q.v, Q.v, drop);
    }
    mpz_mul_ui(Q.v, Q.v, 426880);
    mpz_mul(Q.v, Q.v, wurzel.v);
    mpz_clear(wurzel.v);
    mpz_init(wurzel.v);
    Z x;
    mpz_tdiv_q(x.v, Q.v, T.v);
    mpz_clear(Q.v);
    mpz_init(Q.v);
    mpz_clear(T.v);
    mpz_init(T.v);
    if (fortschritt != nullptr) {
        fortschritt->promille = 750;
        if (reihe.abgebrochen()) {
            throw PiAbgebrochen();
        }
    }

    // x = floor(pi 10^digits) within a few units: "3" and digits places.
    std::string text(digits + 2, '\0');
    dezimal(x.v, digits + 1, text.data() + 1, 2);
    if (text[1] != '3') {
        throw std::runtime_error("Pi konnte nicht berechnet werden.");
    }
    const std::string_view schutz(text.data() + 2 + stellen, kGuardDigits - 2);
    if (schutz.find_first_not_of('0') == std::string_view::npos ||
        schutz.find_first_not_of('9') == std::string_view::npos) {
        throw std::runtime_error("Die Schutzstellen reichen nicht aus, um sicher abzuschneiden.");
    }
    text[0] = '3';
    text[1] = '.';
    text.resize(stellen + 2);
    if (fortschritt != nullptr) {
        fortschritt->promille = 1000;
    }
    return text;
}

} // namespace pi
