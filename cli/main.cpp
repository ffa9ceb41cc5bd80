// trevalo-suche: the counted searches and the measurement series on the
// command line. Everything but finding the program's own directory is in
// cli_core (programm.h).
#include "cli/programm.h"
#include "format/sprache.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The directory of the executable itself, following links (the installed
// bin/trevalo-suche links to lib/trevalo/, where pi.txt lies); argv[0]'s
// directory where /proc is not mounted.
std::filesystem::path programmVerzeichnis(const char* argv0) {
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        return selbst.parent_path();
    }
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", fehler).parent_path();
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    format::setzeSprache(format::spracheDerUmgebung());
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        const int status =
            cli::fuehreAus(argumente, std::cout, std::cerr, programmVerzeichnis(argv[0]));
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "trevalo-suche: "
                      << format::uebersetzt("Die Ausgabe konnte nicht geschrieben werden.") << '\n';
            return cli::kFehler;
        }
        return status;
    } catch (const std::bad_alloc&) {
        std::cerr << "trevalo-suche: " << format::uebersetzt("Der Arbeitsspeicher reicht nicht.")
                  << '\n';
        return cli::kFehler;
    }
}
