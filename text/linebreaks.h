#pragma once
// Line breaks of the program's text: every CR, LF and CR LF becomes CR LF.

#include <cstddef>
#include <string>

// The text with each lone CR, lone LF and CR LF written as CR LF. Returns the
// argument itself (no copy) when it already holds only CR LF pairs; otherwise
// one new string of the exact final size. Throws TextLoadError when the result
// would be longer than maxLength characters (kMaxTextLength, which the
// message names; smaller only in tests).
std::string normaliseLineBreaks(std::string text, std::size_t maxLength);
