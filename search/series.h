#pragma once
// A measurement series: for each word length in VON..BIS, K words are
// searched once from offset 0 with each chosen counted search (by default
// the linear search and Boyer-Moore (Horspool)), and the counters are summed
// per length.
//
// Words. `text`: each word is the text's substring at a random offset in
// [0, n - length], so it occurs. `zufall`: each character of the word is the
// text's character at a random offset in [0, n - 1], i.e. random words over
// the text's own characters, drawn with their frequency in the text. The
// random numbers come from splitmix64, seeded per length with
// (saat, length): the same seed gives the same words for a length whatever
// VON and BIS are, on every platform and standard library.
//
// Characters passed: a search that finds the word (length m) at position p
// has passed p + m - 1 text characters, one that finds nothing all n. A
// length's "comparisons per character" is the sum of its counters divided by
// the sum of its characters passed.

#include "search/algorithms.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

enum class WortArt { text, zufall };

struct SeriesOptions {
    std::int64_t von = 1;       // shortest word length, >= 1
    std::int64_t bis = 20;      // longest word length, >= von
    std::int64_t woerter = 100; // words per length, >= 1
    WortArt art = WortArt::text;
    std::uint64_t saat = 1;
    // The algorithms to run, in the order of their columns; empty: linear and
    // Boyer-Moore (Horspool).
    std::vector<Algorithm> algorithms;
    std::uint64_t modulus = kDefaultModulus; // Rabin-Karp's q
};

// The algorithms a series with these options runs.
std::vector<Algorithm> seriesAlgorithms(const SeriesOptions& options);

// One algorithm's sums over the words of one length.
struct AlgorithmSums {
    Algorithm algorithm = Algorithm::linear;
    std::int64_t comparisons = 0;
    std::int64_t characters = 0; // characters passed
    std::int64_t hashComparisons = 0;
    std::int64_t falseHits = 0;
    friend bool operator==(const AlgorithmSums&, const AlgorithmSums&) = default;
};

// splitmix64 (Steele, Lea, Flood): a 64-bit state advanced by a constant and
// mixed; fully specified, so its numbers are the same everywhere.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat)
        : state_(saat) {}
    std::uint64_t naechste();
    // A number in [0, grenze), grenze >= 1, by the remainder: the bias is
    // below grenze / 2^64, nothing for texts of at most 2^31 characters.
    std::uint64_t unter(std::uint64_t grenze) { return naechste() % grenze; }

private:
    std::uint64_t state_;
};

// The words of one length, in the order they are searched. Empty when the
// text is empty, and for `text` when the length exceeds the text.
std::vector<std::string> seriesWords(std::string_view text, std::int64_t laenge,
                                     std::int64_t anzahl, WortArt art, std::uint64_t saat);

struct SeriesRow {
    std::int64_t laenge = 0;
    std::int64_t woerter = 0;          // words searched
    std::int64_t linearVergleiche = 0; // sums of the counters
    std::int64_t boyerMooreVergleiche = 0;
    std::int64_t linearZeichen = 0; // sums of the characters passed
    std::int64_t boyerMooreZeichen = 0;
    // With SeriesOptions::algorithms chosen: every algorithm run, in that
    // order (the two above are filled as well when they ran); empty for the
    // default pair, which only the fields above carry (see summen).
    std::vector<AlgorithmSums> algorithms{};

    // The figures of the table; empty where the denominator is 0.
    std::optional<double> linearMittel() const; // mean comparisons per word
    std::optional<double> boyerMooreMittel() const;
    std::optional<double> verhaeltnis() const;     // linearMittel / boyerMooreMittel
    std::optional<double> linearJeZeichen() const; // comparisons per character passed
    std::optional<double> boyerMooreJeZeichen() const;
    friend bool operator==(const SeriesRow&, const SeriesRow&) = default;
};

// Shared between a series running in a worker and the thread showing its
// progress: runSeries writes `done` and `total` (in words), reads `cancel`.
struct SeriesProgress {
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> total{0};
    std::atomic<bool> cancel{false};
};

struct SeriesResult {
    std::vector<SeriesRow> rows; // one per length finished, in increasing length
    bool abgebrochen = false;    // stopped through `cancel`: rows holds the lengths done
};

// Runs the series over `text`. Cancellation is checked between two words, so
// it takes effect within one search. `jeZeile`, if given, receives each row
// as soon as its length is done (on the calling thread).
SeriesResult runSeries(std::string_view text, const SeriesOptions& optionen,
                       SeriesProgress* fortschritt = nullptr,
                       const std::function<void(const SeriesRow&)>& jeZeile = {});

// The row's sums per algorithm, for either kind of series.
std::vector<AlgorithmSums> summen(const SeriesRow& row);

// Mean comparisons per word and per character passed of one algorithm's sums
// in a row; empty where the denominator is 0.
std::optional<double> mittel(const SeriesRow& row, const AlgorithmSums& sums);
std::optional<double> jeZeichen(const AlgorithmSums& sums);

// The series of chosen algorithms as CSV for scripts: header
// laenge;woerter; and then NAME_vergleiche (the mean comparisons per word)
// per algorithm in the order run, NAME the command-line name with its dashes
// as underscores; otherwise as seriesCsvSkript.
std::string seriesCsvAlgorithmen(const std::vector<SeriesRow>& rows,
                                 const std::vector<Algorithm>& algorithms);

// The series as CSV for scripts: header
// laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;linear_je_zeichen;boyer_moore_je_zeichen,
// decimal point, figures to 4 places, empty fields where a figure has no
// value, LF line ends, UTF-8 without byte order mark.
std::string seriesCsvSkript(const std::vector<SeriesRow>& rows);
// The same table for spreadsheets: German headers, ";" separator, decimal
// comma, CR LF, UTF-8 with byte order mark.
std::string seriesCsvTabelle(const std::vector<SeriesRow>& rows);
// The spreadsheet table's column headers (UTF-8), shared with the window.
std::vector<std::string> seriesKopf();

// x with `stellen` decimal places, rounded, in the C locale's form ("1234.5678").
std::string festkomma(double x, int stellen);
// x as German writes it: integer part grouped by punkteEinbauen, decimal
// comma ("1.234,57" for 1234.5678 and 2 places).
std::string deutscheZahl(double x, int stellen);
// An integer grouped by punkteEinbauen.
std::string gruppiert(std::int64_t zahl);

// The sentence comparing two counters of the same search (UTF-8), e.g.
// "Boyer-Moore braucht 5,1-mal weniger Vergleiche als die lineare Suche."
std::string vergleichsSatz(std::int64_t linear, std::int64_t boyerMoore);

} // namespace search
