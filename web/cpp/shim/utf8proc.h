#pragma once
// The one call of the text pipeline into a Unicode library, for the browser
// build: composition comes from the browser's own String.normalize("NFC")
// (utf8proc_js.cpp), so the page needs no Unicode tables of its own.

#include <cstddef>
#include <cstdint>

using utf8proc_uint8_t = std::uint8_t;
using utf8proc_ssize_t = std::ptrdiff_t;

enum utf8proc_option_t {
    UTF8PROC_STABLE = 1 << 1,
    UTF8PROC_COMPOSE = 1 << 3,
};

// NFC of `len` bytes of UTF-8 into a new malloc'd buffer (*dst, to be freed
// with free()); returns its length, or a negative number for malformed UTF-8.
utf8proc_ssize_t utf8proc_map(const utf8proc_uint8_t* str, utf8proc_ssize_t len,
                              utf8proc_uint8_t** dst, utf8proc_option_t options);
