// Fuzz target: loadText on arbitrary file contents. Each input is written to
// a file and loaded; the result must be the program's text (every line break
// CR LF, within the length limit) or a TextLoadError, nothing else.
#include "text/load.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path dir = std::filesystem::exists("/dev/shm")
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
        return dir / ("trevalo-fuzz-load-" + std::to_string(getpid()) + ".txt");
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const std::string text = loadText(scratchFile());
        check(text.size() <= kMaxTextLength);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                check(i + 1 < text.size() && text[i + 1] == '\n');
            } else if (text[i] == '\n') {
                check(i > 0 && text[i - 1] == '\r');
            }
        }
    } catch (const TextLoadError&) {
        // A refused file is a valid outcome; anything else escapes and crashes.
    }
    std::filesystem::remove(scratchFile());
    return 0;
}
