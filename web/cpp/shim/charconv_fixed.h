#pragma once
// The browser build's C++ library has std::to_chars for integers only; the
// fixed-point form with a precision is what the libraries use, and the C
// library's printf gives the same digits (exactly rounded, "C" locale).
#include <charconv>
#include <cstdio>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format,
                                int precision) {
    const int n =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
    if (n < 0 || n >= last - first) {
        return {last, errc::value_too_large};
    }
    return {first + n, errc()};
}

} // namespace std
