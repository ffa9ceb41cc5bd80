#pragma once
// Reads one member of a zip archive (stored or deflated), enough for a test
// to look inside an .xlsx workbook. Returns nullopt when the member is absent
// or the archive is damaged.

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> zipMember(std::string_view archive, std::string_view name);
