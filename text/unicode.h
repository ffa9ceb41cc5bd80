#pragma once
// Third stage of the text pipeline: bytes in a detected encoding to Unicode
// (well-formed UTF-8), handed to text/normalise.h. Calls only the stages
// after it. Also the code pages of Rich Text Format, through glibc's iconv.

#include <cstddef>
#include <string>
#include <string_view>

enum class Encoding {
    Utf8,    // UTF-8; each byte that is no part of a valid sequence is Windows-1252
    Utf16Le, // each malformed unit (lone surrogate, odd last byte) is U+FFFD
    Utf16Be,
    Utf32Le, // each unit past U+10FFFF or a surrogate, a cut-off last unit, is U+FFFD
    Utf32Be,
};

// The program's text of a plain file: bytes[skip..] (skip = the byte order
// mark) in `encoding`, normalised and converted to Windows-1252.
//
// Cost: UTF-8 whose every character is in Windows-1252 (which includes every
// Windows-1252 file) is converted in place in one pass, then its line breaks
// in one more; other text goes through a UTF-8 copy and the later stages.
std::string unicodeToText(std::string bytes, std::size_t skip, Encoding encoding);

// A search word, converted exactly as a loaded text is.
std::string utf16ToText(std::u16string_view word);

// Bytes in a Windows or Mac code page (RTF's \ansicpg, \cpg and \fcharset),
// decoded by glibc's iconv; Windows-1252 itself, and every code page iconv
// does not know, by the program's own code page. A byte sequence the code
// page does not define becomes U+FFFD.
class CodePage {
public:
    explicit CodePage(int number);
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    ~CodePage();

    int number() const { return number_; }
    // True for the code pages whose characters may take two bytes (932, 936,
    // 949, 950, 1361, UTF-8): their bytes must be decoded together.
    bool multiByte() const { return multiByte_; }
    void appendAsUtf8(std::string& out, std::string_view bytes);

private:
    int number_;
    bool multiByte_;
    void* iconv_; // iconv_t, or null for Windows-1252
};
