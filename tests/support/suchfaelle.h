#pragma once
// The search cases counted by hand: word, text, start, and each routine's
// position and counter. The search routines' tests check them directly, the
// command line's through a file.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testhilfe {

struct Case {
    const char* name;
    std::string word;
    std::string text;
    std::int64_t start;
    std::int64_t linearPos, linearCount;
    std::int64_t bmPos, bmCount;

    // Whether the case reads the same through a file and the command line:
    // NUL bytes make a file UTF-16, bytes of 128 and above are no UTF-8.
    bool alsDatei() const {
        for (const std::string* s : {&word, &text}) {
            for (const char c : *s) {
                if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) {
                    return false;
                }
            }
        }
        return true;
    }
};

inline const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"match at the last alignment", "ab", "xxab", 0, 3, 5, 3, 3},
        {"periodic from 0", "aa", "aaaa", 0, 1, 3, 1, 2},
        {"periodic from 2", "aa", "aaaa", 2, 3, 3, 3, 2},
        {"periodic from 3, past the last alignment", "aa", "aaaa", 3, -1, 0, -1, 0},
        {"word equals text", "hello", "hello", 0, 1, 6, 1, 5},
        {"absent single char", "x", "abc", 0, -1, 3, -1, 3},
        {"word longer than text", "abcd", "abc", 0, -1, 0, -1, 0},
        {"start far past the end", "a", "abc", 100, -1, 0, -1, 0},
        {"pi digits", "1415", "3.14159265358979", 0, 3, 7, 3, 5},
        {"needle", "needle", "haystack with a needle inside", 0, 17, 23, 17, 11},
        {"abcab from 0", "abcab", "abcabcabcab", 0, 1, 6, 1, 5},
        {"abcab from 1", "abcab", "abcabcabcab", 1, 4, 8, 4, 6},
        {"match on the very last bytes", "79", "3.14159265358979", 0, 15, 17, 15, 10},
        {"negative start counts as 0", "ab", "xxab", -5, 3, 5, 3, 3},
        {"bytes of 128 and above", "\xe4\xff", "a\xff\xe4\xe4\xff", 0, 4, 7, 4, 5},
        {"NUL bytes", std::string("\0b", 2), std::string("a\0\0b", 4), 0, 3, 6, 3, 4},
        // Only the low 32 bits of a start at 2^32 would be 0 and find a match
        // at position 1 that does not lie behind the start.
        {"start at 2^32", "ab", "abab", std::int64_t{1} << 32, -1, 0, -1, 0},
        {"start at 2^31", "ab", "abab", std::int64_t{1} << 31, -1, 0, -1, 0},
        {"start at the largest offset", "ab", "abab", INT64_MAX, -1, 0, -1, 0},
    };
    return list;
}

} // namespace testhilfe
