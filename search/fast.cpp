#include "search/count.h"

namespace search {

// Placeholder until the vectorised versions exist: the reference loops.
Count linearFast(std::string_view word, std::string_view text, std::int64_t start) {
    return linearPlain(word, text, start);
}

Count horspoolFast(std::string_view word, std::string_view text, std::int64_t start) {
    return horspoolPlain(word, text, start);
}

} // namespace search
