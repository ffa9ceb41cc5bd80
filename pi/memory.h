#pragma once
// How much memory the system has free for a new process: what decides
// whether a computation of many digits can start. No Qt.

#include <cstdint>
#include <optional>
#include <string_view>

namespace pi {

// The "MemAvailable:" line of a /proc/meminfo text, in bytes; none when the
// line is missing or unreadable (kernels before 3.14 lack it).
std::optional<std::uint64_t> memAvailable(std::string_view meminfo);

} // namespace pi
