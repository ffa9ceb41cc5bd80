#pragma once
// The calls of the text library into a Unicode library, for the browser
// build: composition comes from the browser's own String.normalize("NFC"),
// the decimal digits from its regular expressions' \p{Nd}
// (utf8proc_js.cpp), so the page needs no Unicode tables of its own.

#include <cstddef>
#include <cstdint>

using utf8proc_uint8_t = std::uint8_t;
using utf8proc_int32_t = std::int32_t;
using utf8proc_ssize_t = std::ptrdiff_t;

enum utf8proc_option_t {
    UTF8PROC_STABLE = 1 << 1,
    UTF8PROC_COMPOSE = 1 << 3,
};

// Only decimal digits are told apart here: every other character answers
// UTF8PROC_CATEGORY_CN.
enum utf8proc_category_t {
    UTF8PROC_CATEGORY_CN = 0,
    UTF8PROC_CATEGORY_ND = 9,
};

// NFC of `len` bytes of UTF-8 into a new malloc'd buffer (*dst, to be freed
// with free()); returns its length, or a negative number for malformed UTF-8.
utf8proc_ssize_t utf8proc_map(const utf8proc_uint8_t* str, utf8proc_ssize_t len,
                              utf8proc_uint8_t** dst, utf8proc_option_t options);

utf8proc_category_t utf8proc_category(utf8proc_int32_t codepoint);
