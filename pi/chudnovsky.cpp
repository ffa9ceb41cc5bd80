#include "pi/chudnovsky.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <thread>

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

// Progress of the series: terms summed so far, out of `terms`.
struct Reihe {
    std::uint64_t terms;
    PiFortschritt* fortschritt;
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

// P, Q, T of the terms [a, b). needP: P is wanted by the caller (the
// rightmost branch of the tree never needs it). Returns false when cancelled.
bool split(std::uint64_t a, std::uint64_t b, Z& P, Z& Q, Z& T, bool needP, Reihe& reihe,
           bool melden) {
    if (b - a == 1) {
        if (a == 0) {
            mpz_set_ui(P.v, 1);
            mpz_set_ui(Q.v, 1);
        } else {
            mpz_set_ui(P.v, 6 * a - 5);
            mpz_mul_ui(P.v, P.v, 2 * a - 1);
            mpz_mul_ui(P.v, P.v, 6 * a - 1);
            mpz_neg(P.v, P.v);
            mpz_set_ui(Q.v, a);
            mpz_mul_ui(Q.v, Q.v, a);
            mpz_mul_ui(Q.v, Q.v, a);
            mpz_mul_ui(Q.v, Q.v, kC3Over24);
        }
        mpz_mul_ui(T.v, P.v, kA + kB * a);
        if (melden) {
            reihe.melde(1);
        }
        return true;
    }
    if (melden && b - a < kMeldeGroesse) {
        if (!split(a, b, P, Q, T, needP, reihe, false)) {
            return false;
        }
        reihe.melde(b - a);
        return true;
    }
    if (b - a >= kMeldeGroesse && reihe.abgebrochen()) {
        return false;
    }
    const std::uint64_t m = a + (b - a) / 2;
    Z P2, Q2, T2;
    if (!split(a, m, P, Q, T, true, reihe, melden) ||
        !split(m, b, P2, Q2, T2, needP, reihe, melden)) {
        return false;
    }
    // T = T1 Q2 + P1 T2, Q = Q1 Q2, P = P1 P2.
    mpz_mul(T.v, T.v, Q2.v);
    mpz_mul(T2.v, T2.v, P.v);
    mpz_add(T.v, T.v, T2.v);
    mpz_mul(Q.v, Q.v, Q2.v);
    if (needP) {
        mpz_mul(P.v, P.v, P2.v);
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
    Reihe reihe{terms, fortschritt};

    // sqrt(10005) scaled by 10^digits, beside the series on a thread of its own.
    Z wurzel;
    auto wurzelFertig = std::async(std::launch::async, [&] {
        mpz_ui_pow_ui(wurzel.v, 10, 2 * digits);
        mpz_mul_ui(wurzel.v, wurzel.v, 10005);
        mpz_sqrt(wurzel.v, wurzel.v);
    });

    // The series in two halves on two threads.
    Z P, Q, T, P2, Q2, T2;
    const std::uint64_t mitte = terms / 2;
    bool linksOk = true;
    bool rechtsOk = true;
    if (mitte > 0) {
        std::thread rechts([&] { rechtsOk = split(mitte, terms, P2, Q2, T2, false, reihe, true); });
        linksOk = split(0, mitte, P, Q, T, true, reihe, true);
        rechts.join();
    } else {
        linksOk = split(0, terms, P, Q, T, false, reihe, true);
    }
    wurzelFertig.get();
    if (!linksOk || !rechtsOk || reihe.abgebrochen()) {
        throw PiAbgebrochen();
    }
    if (mitte > 0) {
        // T = T1 Q2 + P1 T2 and Q = Q1 Q2, the two big products on two threads.
        std::thread produkt([&] { mpz_mul(T2.v, T2.v, P.v); });
        mpz_mul(T.v, T.v, Q2.v);
        produkt.join();
        mpz_add(T.v, T.v, T2.v);
        mpz_clear(T2.v);
        mpz_init(T2.v);
        mpz_clear(P.v);
        mpz_init(P.v);
        mpz_mul(Q.v, Q.v, Q2.v);
        mpz_clear(Q2.v);
        mpz_init(Q2.v);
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
