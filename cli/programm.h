#pragma once
// trevalo-suche as a function of its arguments and streams, so that tests run
// it without a process.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Exit statuses: a search found something / none did / an error.
inline constexpr int kGefunden = 0;
inline constexpr int kNichtGefunden = 1;
inline constexpr int kFehler = 2;

// Runs the program on `argumente` (without the program's name). Results go to
// `aus`, German error messages to `fehler`. Without DATEI the text is
// pi.txt in `programmVerzeichnis`. Returns the exit status.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
              const std::filesystem::path& programmVerzeichnis);

} // namespace cli
