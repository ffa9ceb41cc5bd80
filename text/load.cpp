#include "text/load.h"

#include "text/decode.h"
#include "text/read.h"

#include <new>

namespace {

const char* const kNoMemory = "Der Arbeitsspeicher reicht nicht, um die Datei zu laden.";

// Reports the bytes read, honours the cancel flag after every piece, and
// tells whether the text needs decoding at all: a file that is plain ASCII
// without line breaks (the usual pi.txt) is its own text, so its pieces are
// checked while the read has them in the cache, not in a second pass over
// the whole text.
class Reading final : public ReadObserver {
public:
    explicit Reading(LoadProgress* progress)
        : progress_(progress) {}

    void opened(std::size_t size) override {
        if (progress_) {
            progress_->total = 2 * std::uint64_t{size};
        }
    }
    void piece(std::string_view bytes) override {
        plainAscii_ = plainAscii_ && isAsciiWithoutBreaks(bytes);
        // Blanks may be the gaps of pi grouped on one line, which the decoder
        // closes up; a text without any needs no decoding.
        blanks_ = blanks_ || (plainAscii_ && (bytes.find(' ') != std::string_view::npos ||
                                              bytes.find('\t') != std::string_view::npos));
        read_ += bytes.size();
        if (progress_) {
            // A file that grew while read: the share of reading stays half.
            if (2 * read_ > progress_->total) {
                progress_->total = 2 * read_;
            }
            progress_->done = read_;
            if (progress_->cancel) {
                throw TextLoadCancelled();
            }
        }
    }
    bool plainAscii() const { return plainAscii_ && !blanks_; }

private:
    LoadProgress* progress_;
    std::uint64_t read_ = 0;
    bool plainAscii_ = true;
    bool blanks_ = false;
};

} // namespace

std::string loadText(const std::filesystem::path& file, LoadProgress* progress) {
    try {
        Reading reading(progress);
        std::string bytes = readFile(file, &reading);
        if (progress && progress->cancel) {
            throw TextLoadCancelled();
        }
        // The fast path of decodeText, decided without touching the text
        // again; Rich Text Format is ASCII too but always goes to the decoder,
        // and so does grouped pi.
        std::string text = reading.plainAscii() && !bytes.starts_with("{\\rtf")
                               ? std::move(bytes)
                               : decodeText(std::move(bytes));
        if (progress) {
            // Decoding cannot be interrupted; a cancel meanwhile still counts.
            if (progress->cancel) {
                throw TextLoadCancelled();
            }
            progress->done = progress->total.load();
        }
        return text;
    } catch (const std::bad_alloc&) {
        throw TextLoadError(kNoMemory);
    }
}
