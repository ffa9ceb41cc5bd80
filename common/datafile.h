#pragma once
// Where a data file of the program (pi.txt, liesmich.txt) is found: beside
// the program first, as in the build tree or a folder copied to a USB stick,
// then in the installed data directory (share/trevalo, found from the
// program's own directory, so an installation under any prefix works).

#include "common/build_info.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace trevalo {

// The first of the two places where `name` exists as something other than a
// directory; if neither, the place beside the program, so that a message
// about a missing file names the usual place.
inline std::filesystem::path dataFile(const std::filesystem::path& programDir,
                                      std::string_view name) {
    const auto exists = [](const std::filesystem::path& p) {
        std::error_code error;
        const auto status = std::filesystem::status(p, error);
        return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
    };
    const std::filesystem::path beside = programDir / name;
    if (exists(beside)) {
        return beside;
    }
    const std::filesystem::path installed =
        (programDir / kDataFromProgram / name).lexically_normal();
    if (exists(installed)) {
        return installed;
    }
    return beside;
}

} // namespace trevalo
