/*
 * Rewrites every line break as CR LF, first counting the bytes this adds so that the length limit
 * is checked and the result is allocated once.
 */
#include "text/linebreaks.h"

#include "text/load.h"

std::string normaliseLineBreaks(std::string text, std::size_t maxLength) {
    // A lone CR or a lone LF each gains one byte; a CR LF pair stays as it is.
    std::size_t added = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == '\r') {
            if (i + 1 < n && text[i + 1] == '\n') {
                ++i;
            } else {
                ++added;
            }
        } else if (text[i] == '\n') {
            ++added;
        }
    }
    // Testing n first keeps maxLength - n from wrapping; with maxLength 10, n 9 and two lone
    // breaks, 2 > 1 throws.
    if (n > maxLength || added > maxLength - n) {
        throw TextLoadError("Mit seinen Zeilenumbrüchen wäre der Text länger als "
                            "2.147.483.647 Zeichen.");
    }
    if (added == 0) {
        return text;
    }
    std::string out;
    out.reserve(n + added);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // The LF of a pair is skipped, since CR LF has already been written for it.
            if (i + 1 < n && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}
