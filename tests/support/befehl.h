#pragma once
// trevalo-suche run in the test's own process, as a script would call it:
// its exit status and what it wrote to standard output and standard error.
// Qt-free.

#include "cli/programm.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace testhilfe {

struct Ausgabe {
    int status;
    std::string out;
    std::string err;
};

// `programmVerzeichnis` stands for the directory of the program, where it
// looks for pi.txt when no file is named; by default one that does not exist.
inline Ausgabe trevaloSuche(const std::vector<std::string>& args,
                            const std::filesystem::path& programmVerzeichnis = "/nonexistent") {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::fuehreAus(args, out, err, programmVerzeichnis);
    return {status, out.str(), err.str()};
}

} // namespace testhilfe
