#pragma once
// What every stage of the text pipeline may refuse a file with: the longest
// text the program holds, and the error that carries the reason to the user.
// The bottom of the pipeline, so that no stage needs another for these.

#include <cstddef>
#include <stdexcept>

// Why a file could not be loaded; what() is a German sentence for the user.
class TextLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest text the program holds.
inline constexpr std::size_t kMaxTextLength = 2147483647;
