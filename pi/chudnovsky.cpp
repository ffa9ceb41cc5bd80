#include "pi/chudnovsky.h"

#include <gmp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pi {
namespace {

constexpr std::uint64_t kGuardDigits = 20;
// Progress in thousandths of the whole work; the series is about 60 % of it.
constexpr std::int64_t kWork = 1000;
constexpr std::uint64_t kSeriesShare = 600;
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
using Factors = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Smallest prime factors of the odd numbers up to a bound, by Eratosthenes'
// sieve: 4 bytes per two numbers.
class Sieve {
public:
    explicit Sieve(std::uint64_t limit)
        : smallest_(limit / 2 + 1, 0) {
        for (std::uint64_t p = 3; p * p <= limit; p += 2) {
            if (smallest_[p / 2] != 0) {
                continue;
            }
            for (std::uint64_t m = p * p; m <= limit; m += 2 * p) {
                if (smallest_[m / 2] == 0) {
                    smallest_[m / 2] = static_cast<std::uint32_t>(p);
                }
            }
        }
    }
    // Appends the factors of n (>= 1) with exponents times `times`, unsorted.
    void factor(std::uint64_t n, std::uint32_t times, Factors& f) const {
        std::uint32_t twos = 0;
        while (n % 2 == 0) {
            n /= 2;
            ++twos;
        }
        if (twos > 0) {
            f.emplace_back(2, twos * times);
        }
        while (n > 1) {
            const std::uint32_t k = smallest_[n / 2];
            const auto p = static_cast<std::uint32_t>(k == 0 ? n : k);
            std::uint32_t e = 0;
            while (n % p == 0) {
                n /= p;
                ++e;
            }
            f.emplace_back(p, e * times);
        }
    }

private:
    std::vector<std::uint32_t> smallest_; // of 2i + 1; 0 for a prime
};

// Sorts and combines equal primes.
void combine(Factors& f) {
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

Factors merge(const Factors& a, const Factors& b) {
    Factors f;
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

// The product of `numbers`, by a balanced tree so that the big products are few.
void product(mpz_t result, const std::uint64_t* numbers, std::size_t n) {
    if (n <= 16) {
        mpz_set_ui(result, 1);
        for (std::size_t i = 0; i < n; ++i) {
            mpz_mul_ui(result, result, numbers[i]);
        }
        return;
    }
    Z right;
    product(result, numbers, n / 2);
    product(right.v, numbers + n / 2, n - n / 2);
    mpz_mul(result, result, right.v);
}

// Divides P1 and Q2 by their greatest common divisor, known from their
// factors (only the factors the lists know of: Q's constant 640320^3 / 24 is
// not in them).
void removeCommonFactor(Z& P1, Factors& fP1, Z& Q2, Factors& fQ2) {
    std::vector<std::uint64_t> powers;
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
            std::uint64_t piece = 1;
            for (std::uint32_t k = 0; k < e; ++k) {
                if (piece > UINT64_MAX / p) {
                    powers.push_back(piece);
                    piece = 1;
                }
                piece *= p;
            }
            powers.push_back(piece);
            fP1[i++].second -= e;
            fQ2[j++].second -= e;
        }
    }
    if (powers.empty()) {
        return;
    }
    const auto spent = [](const std::pair<std::uint32_t, std::uint32_t>& f) {
        return f.second == 0;
    };
    std::erase_if(fP1, spent);
    std::erase_if(fQ2, spent);
    Z g;
    product(g.v, powers.data(), powers.size());
    mpz_divexact(P1.v, P1.v, g.v);
    mpz_divexact(Q2.v, Q2.v, g.v);
}

// The series' state shared by both halves: terms summed so far, out of
// `terms`, reported as progress.
struct Series {
    std::uint64_t terms;
    trevalo::Progress* progress;
    const Sieve* sieve; // null: no common factors are removed
    std::atomic<std::uint64_t> summed{0};

    bool cancelled() const { return progress != nullptr && progress->cancelled(); }
    // The series is about 60 % of the work, the rest division and conversion.
    void report(std::uint64_t added) {
        const std::uint64_t sum = summed.fetch_add(added, std::memory_order_relaxed) + added;
        if (progress != nullptr) {
            progress->done.store(static_cast<std::int64_t>(kSeriesShare * sum / terms),
                                 std::memory_order_relaxed);
        }
    }
};

constexpr std::uint64_t kReportSize = 4096;
// Common factors are removed from the nodes this deep and deeper; above, the
// factor lists grow long and the division costs more than it saves.
constexpr int kCommonFactorDepth = 4;

// One node of the binary splitting: P, Q, T of the terms [a, b), and, for
// nodes below kCommonFactorDepth, the factors of P and Q.
struct Node {
    Z P, Q, T;
    Factors fP, fQ;
};

// The leaf of term a.
void leaf(std::uint64_t a, Node& k, const Sieve* sieve) {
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
        if (sieve != nullptr) {
            sieve->factor(6 * a - 5, 1, k.fP);
            sieve->factor(2 * a - 1, 1, k.fP);
            sieve->factor(6 * a - 1, 1, k.fP);
            combine(k.fP);
            sieve->factor(a, 3, k.fQ);
            combine(k.fQ);
        }
    }
    mpz_mul_ui(k.T.v, k.P.v, kA + kB * a);
}

// The node [a, b) at depth `depth` (the two halves of the series are depth 1).
// needP: P is wanted by the caller (the rightmost branch of the tree never
// needs it). Every node's P, Q and T may be divided by a common factor: the
// series' value T / Q and the parent's formulas stay the same. Returns false
// when cancelled.
bool split(std::uint64_t a, std::uint64_t b, Node& k, bool needP, Series& series, bool reports,
           int depth) {
    const bool lists = series.sieve != nullptr && depth > kCommonFactorDepth;
    if (b - a == 1) {
        leaf(a, k, lists ? series.sieve : nullptr);
        if (reports) {
            series.report(1);
        }
        return true;
    }
    if (reports && b - a < kReportSize) {
        if (!split(a, b, k, needP, series, false, depth)) {
            return false;
        }
        series.report(b - a);
        return true;
    }
    if (b - a >= kReportSize && series.cancelled()) {
        return false;
    }
    const std::uint64_t m = a + (b - a) / 2;
    Node r;
    if (!split(a, m, k, true, series, reports, depth + 1) ||
        !split(m, b, r, needP, series, reports, depth + 1)) {
        return false;
    }
    if (series.sieve != nullptr && depth >= kCommonFactorDepth) {
        removeCommonFactor(k.P, k.fP, r.Q, r.fQ);
    }
    // T = T1 Q2 + P1 T2, Q = Q1 Q2, P = P1 P2.
    mpz_mul(k.T.v, k.T.v, r.Q.v);
    mpz_mul(r.T.v, r.T.v, k.P.v);
    mpz_add(k.T.v, k.T.v, r.T.v);
    mpz_mul(k.Q.v, k.Q.v, r.Q.v);
    if (needP) {
        mpz_mul(k.P.v, k.P.v, r.P.v);
    }
    if (lists) {
        k.fQ = merge(k.fQ, r.fQ);
        k.fP = needP ? merge(k.fP, r.fP) : Factors();
    } else {
        k.fQ.clear();
        k.fP.clear();
    }
    return true;
}

// Gives a number's memory back now, not at the end.
void release(Z& z) {
    mpz_clear(z.v);
    mpz_init(z.v);
}

void throwIfCancelled(const trevalo::Progress* progress) {
    if (progress != nullptr && progress->cancelled()) {
        throw Cancelled();
    }
}

void reportDone(trevalo::Progress* progress, std::int64_t done) {
    if (progress != nullptr) {
        progress->done.store(done, std::memory_order_relaxed);
    }
}

// The series' sums Q and T over `terms` terms (returned in `result`), in two
// halves on two threads, and then joined.
void sumSeries(std::uint64_t terms, trevalo::Progress* progress, Node& result) {
    // Smallest prime factors up to 6 * terms, for the common factors of the
    // nodes; beyond 32-bit primes (far more places than memory allows) none.
    std::unique_ptr<Sieve> sieve;
    if (6 * terms < (std::uint64_t{1} << 32)) {
        sieve = std::make_unique<Sieve>(6 * terms);
    }
    Series series{terms, progress, sieve.get()};
    const std::uint64_t middle = terms / 2;
    if (middle == 0) {
        if (!split(0, terms, result, false, series, true, 1)) {
            throw Cancelled();
        }
        return;
    }
    Node right;
    bool leftOk = true;
    bool rightOk = true;
    std::thread second([&] { rightOk = split(middle, terms, right, false, series, true, 1); });
    leftOk = split(0, middle, result, true, series, true, 1);
    second.join();
    sieve.reset();
    if (!leftOk || !rightOk) {
        throw Cancelled();
    }
    // T = T1 Q2 + P1 T2 and Q = Q1 Q2. P1 T2 and Q1 Q2 on two cores, then
    // T1 Q2 once P1 is freed: the peak memory stays near that of two
    // products, not three.
    std::thread product([&] {
        mpz_mul(right.T.v, right.T.v, result.P.v);
        release(result.P);
    });
    mpz_mul(result.Q.v, result.Q.v, right.Q.v);
    product.join();
    mpz_mul(result.T.v, result.T.v, right.Q.v);
    release(right.Q);
    mpz_add(result.T.v, result.T.v, right.T.v);
    release(right.T);
}

// floor(pi 10^digits) within a few units, from the series' Q and T (both
// consumed) and root = sqrt(10005) 10^digits (consumed).
void divide(Z& Q, Z& T, Z& root, std::uint64_t digits, Z& x) {
    // pi 10^digits = 426880 sqrt(10005) 10^digits Q / T. Q and T are exact but
    // far longer than the result needs: dropping the same number of low bits
    // from both changes Q / T by a relative 2^-(prec - 2) at most, far below
    // one unit of the result when prec exceeds its bits by 64.
    const auto prec =
        static_cast<std::uint64_t>(std::ceil(static_cast<double>(digits) * 3.3219280948873623)) +
        64;
    const std::uint64_t bits = mpz_sizeinbase(T.v, 2);
    if (bits > prec) {
        mpz_tdiv_q_2exp(T.v, T.v, bits - prec);
        mpz_tdiv_q_2exp(Q.v, Q.v, bits - prec);
    }
    mpz_mul_ui(Q.v, Q.v, 426880);
    mpz_mul(Q.v, Q.v, root.v);
    release(root);
    mpz_tdiv_q(x.v, Q.v, T.v);
    release(Q);
    release(T);
}

// Writes the decimal digits of x (which has `digits` digits, the first
// nonzero) to out[0 .. digits - 1]; numbers of 100,000 digits and more are
// split in halves converted on `threads` threads.
void toDecimal(const mpz_t x, std::uint64_t digits, char* out, int threads) {
    if (threads < 2 || digits < 100'000) {
        // mpz_get_str writes up to sizeinbase + 1 characters; sizeinbase may
        // be one too large, so convert into a buffer and right-align.
        std::string buffer(mpz_sizeinbase(x, 10) + 2, '\0');
        mpz_get_str(buffer.data(), 10, x);
        const std::size_t len = std::strlen(buffer.c_str());
        std::memset(out, '0', digits - len);
        std::memcpy(out + (digits - len), buffer.data(), len);
        return;
    }
    const std::uint64_t low = digits / 2;
    Z power, high, rest;
    mpz_ui_pow_ui(power.v, 10, low);
    mpz_tdiv_qr(high.v, rest.v, x, power.v);
    release(power);
    std::thread second([&] { toDecimal(rest.v, low, out + (digits - low), threads / 2); });
    toDecimal(high.v, digits - low, out, threads - threads / 2);
    second.join();
}

// "3." and `places` places from x = floor(pi 10^(places + kGuardDigits))
// within a few units; throws where the guard digits cannot decide the cut.
std::string cutText(const mpz_t x, std::uint64_t places) {
    const std::uint64_t digits = places + kGuardDigits;
    std::string text(digits + 2, '\0');
    toDecimal(x, digits + 1, text.data() + 1, 2);
    if (text[1] != '3') {
        throw std::runtime_error("Pi konnte nicht berechnet werden.");
    }
    const std::string_view guard(text.data() + 2 + places, kGuardDigits - 2);
    if (guard.find_first_not_of('0') == std::string_view::npos ||
        guard.find_first_not_of('9') == std::string_view::npos) {
        throw std::runtime_error("Die Schutzstellen reichen nicht aus, um sicher abzuschneiden.");
    }
    text[0] = '3';
    text[1] = '.';
    text.resize(places + 2);
    return text;
}

} // namespace

std::string piDigits(std::uint64_t places, trevalo::Progress* progress) {
    if (places < 1) {
        throw std::invalid_argument("piDigits: at least one place");
    }
    if (progress != nullptr) {
        progress->total = kWork;
        progress->done = 0;
    }
    const std::uint64_t digits = places + kGuardDigits; // after the point
    const std::uint64_t terms =
        static_cast<std::uint64_t>(static_cast<double>(digits) / kDigitsPerTerm) + 2;

    // sqrt(10005) scaled by 10^digits, beside the series on a thread of its own.
    Z root;
    auto rootDone = std::async(std::launch::async, [&] {
        mpz_ui_pow_ui(root.v, 10, 2 * digits);
        mpz_mul_ui(root.v, root.v, 10005);
        mpz_sqrt(root.v, root.v);
    });
    Node sums;
    try {
        sumSeries(terms, progress, sums);
    } catch (...) {
        rootDone.wait();
        throw;
    }
    rootDone.get();
    reportDone(progress, 650);
    throwIfCancelled(progress);

    Z x;
    divide(sums.Q, sums.T, root, digits, x);
    reportDone(progress, 750);
    throwIfCancelled(progress);

    std::string text = cutText(x.v, places);
    reportDone(progress, kWork);
    return text;
}

std::uint64_t memoryNeeded(std::uint64_t places) {
    // Measured peaks (resident memory of pigen on two threads): 98 MB at
    // 10^7 places, 0.75 GB at 10^8, 6.6 GB at 10^9; this stays above them.
    return places / 2 * 15 + (std::uint64_t{64} << 20);
}

} // namespace pi
