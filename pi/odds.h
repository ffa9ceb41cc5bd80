#pragma once
// The odds of finding a digit sequence in pi, in German words. No Qt.
//
// Model: the decimal places of pi behave like independent random digits
// (nobody has proved it, and every count so far agrees). A fixed sequence of k
// digits can stand at N - k + 1 places of N digits; treating those as
// independent, it occurs with probability 1 - (1 - 10^-k)^(N - k + 1), and
// its first occurrence is expected around place 10^k.

#include <cstdint>
#include <string>
#include <vector>

namespace pi {

// 1 - (1 - 10^-k)^(N - k + 1), computed as -expm1((N - k + 1) * log1p(-10^-k))
// so that neither tiny nor near-certain values lose their digits. 0 when
// k < 1 or N < k.
double wahrscheinlichkeit(int k, std::int64_t n);

// A probability as German percent text: "unter 0,01 %" below 0,01 %, "über
// 99,99 %" above 99,99 %; else two significant digits below 10 % ("1 %",
// "0,25 %", "9,9 %"), whole percents up to 99 % ("63 %"), and above that two
// decimals rounded down, so that nothing short of certain reads as 100 %.
std::string prozentText(double p);

// The sentence for the status bar, e.g. "Eine 8-stellige Ziffernfolge steht
// in 1.000.000 Stellen mit etwa 1 % Wahrscheinlichkeit; erwartet wird sie erst
// um Stelle 100.000.000." (UTF-8). Empty when k < 1.
std::string chancenSatz(int k, std::int64_t n);

// The same news in ever shorter forms, for a status bar that has no room for
// the sentence: chancenSatz first, then without the expected place
// ("Eine 8-stellige Ziffernfolge steht in 1.000.000 Stellen mit etwa 1 %
// Wahrscheinlichkeit."), then "8 Ziffern in 1.000.000 Stellen: etwa 1 %",
// last "Chance: etwa 1 %". Empty when k < 1.
std::vector<std::string> chancenFormen(int k, std::int64_t n);

} // namespace pi
