/*
 * Finds the MemAvailable entry in /proc/meminfo text one line at a time, reads its kibibyte count
 * and returns it in bytes. The first line starting with the key decides the result, even when it
 * cannot be read.
 */
#include "pi/memory.h"

#include <algorithm>
#include <charconv>

namespace pi {

std::optional<std::uint64_t> memAvailable(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    std::size_t at = 0;
    while (at < meminfo.size()) {
        std::size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos) {
            end = meminfo.size();
        }
        std::string_view line = meminfo.substr(at, end - at);
        // If the last line has no newline, at passes the end and the loop stops.
        at = end + 1;
        if (!line.starts_with(key)) {
            continue;
        }
        line.remove_prefix(key.size());
        // With only spaces left, find_first_not_of gives npos, which min clamps to the line's
        // size; the empty rest then makes from_chars fail.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        std::uint64_t kib = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kib);
        // The number must be followed by exactly " kB". The count is checked before multiplying by
        // 1024 so the byte value cannot wrap.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB" ||
            kib > UINT64_MAX / 1024) {
            return std::nullopt;
        }
        return kib * 1024;
    }
    return std::nullopt;
}

} // namespace pi
