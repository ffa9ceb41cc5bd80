#pragma once
// Which file the program loads when it starts.

#include <filesystem>
#include <optional>

// The first command-line argument if it names an existing file, else
// "pi.txt" beside the program or in the installed data directory
// (trevalo::dataFile) if it exists there, else nothing. Anything
// that exists and is no directory counts as a file here; whether it can be
// read is the load's business, which reports it to the user.
std::optional<std::filesystem::path>
startDatei(const std::optional<std::filesystem::path>& ersterParameter,
           const std::filesystem::path& programmVerzeichnis);
