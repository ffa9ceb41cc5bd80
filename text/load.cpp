#include "text/load.h"

#include "text/decode.h"
#include "text/read.h"

#include <new>

namespace {

const char* const kNoMemory = "Der Arbeitsspeicher reicht nicht, um die Datei zu laden.";

} // namespace

std::string loadText(const std::filesystem::path& file, LoadProgress* progress) {
    try {
        std::string bytes = readFile(file);
        if (progress) {
            progress->total = 2 * bytes.size();
            progress->done = bytes.size();
            if (progress->cancel) {
                throw TextLoadCancelled();
            }
        }
        std::string text = decodeText(std::move(bytes));
        if (progress) {
            progress->done = progress->total.load();
        }
        return text;
    } catch (const std::bad_alloc&) {
        throw TextLoadError(kNoMemory);
    }
}
