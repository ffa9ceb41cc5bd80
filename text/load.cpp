#include "text/load.h"

#include <fstream>
#include <iterator>

// Placeholder: raw bytes, no decoding yet.
std::string loadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw TextLoadError("Die Datei wurde nicht gefunden.");
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}
