#pragma once
// Which file the program loads when it starts.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The first command-line argument if it names an existing file, else
// "pi.txt" beside the program or in the installed data directory
// (trevalo::dataFile) if it exists there, else nothing. Anything
// that exists and is no directory counts as a file here; whether it can be
// read is the load's business, which reports it to the user.
std::optional<std::filesystem::path>
startDatei(const std::optional<std::filesystem::path>& ersterParameter,
           const std::filesystem::path& programmVerzeichnis);

// What the status bar says after the start when the first argument named no
// file (UTF-8): that it is missing, and which file shows instead, if any.
// Nothing when there was no argument or it was loaded.
std::optional<std::string> startHinweis(const std::optional<std::filesystem::path>& ersterParameter,
                                        const std::optional<std::filesystem::path>& gewaehlt);

// The program's command line, without the program's name: "--beamer"
// switches on projector mode, the first other argument names the file.
struct Aufruf {
    std::optional<std::string> datei;
    bool beamer = false;
};
Aufruf liesAufruf(const std::vector<std::string>& argumente);
