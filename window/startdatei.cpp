/*
 * Chooses the start file and its status-bar note. An existing non-directory first argument wins,
 * then pi.txt from the data directory, then nothing. startHinweis reports an argument that was not
 * used, and liesAufruf splits the command line.
 */
#include "window/startdatei.h"

#include "format/sprache.h"

#include "common/datafile.h"

namespace {

bool istDatei(const std::filesystem::path& pfad) {
    std::error_code fehler;
    // The error_code overload makes a failed lookup count as no file instead of throwing.
    const auto status = std::filesystem::status(pfad, fehler);
    return !fehler && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

} // namespace

std::optional<std::filesystem::path>
startDatei(const std::optional<std::filesystem::path>& ersterParameter,
           const std::filesystem::path& programmVerzeichnis) {
    if (ersterParameter && !ersterParameter->empty() && istDatei(*ersterParameter)) {
        return ersterParameter;
    }
    auto pi = trevalo::dataFile(programmVerzeichnis, "pi.txt");
    if (istDatei(pi)) {
        return pi;
    }
    return std::nullopt;
}

std::optional<std::string> startHinweis(const std::optional<std::filesystem::path>& ersterParameter,
                                        const std::optional<std::filesystem::path>& gewaehlt) {
    // The optionals compare equal when the argument was the file chosen, so no note is needed.
    if (!ersterParameter || ersterParameter->empty() || gewaehlt == ersterParameter) {
        return std::nullopt;
    }
    if (gewaehlt) {
        return format::satzAus("Die Datei {0} gibt es nicht; geladen ist {1}.",
                               {ersterParameter->string(), gewaehlt->filename().string()});
    }
    return format::satzAus("Die Datei {0} gibt es nicht.", {ersterParameter->string()});
}

Aufruf liesAufruf(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    for (const std::string& argument : argumente) {
        if (argument == "--beamer") {
            aufruf.beamer = true;
        } else if (!aufruf.datei) {
            // Only the first non-flag argument is kept, and "--beamer" counts anywhere. For
            // example, {"a.txt","--beamer","b.txt"} gives datei "a.txt" and beamer true.
            aufruf.datei = argument;
        }
    }
    return aufruf;
}
