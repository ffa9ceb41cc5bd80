#include "text/load.h"

#include "common/uebersetzen.h"

#include "text/decode.h"
#include "text/read.h"

#include <new>

namespace {

const char* const kNoMemory =
    trevalo::zuUebersetzen("Der Arbeitsspeicher reicht nicht, um die Datei zu laden.");

// Reports the bytes read, honours the cancel flag after every piece, and
// tells whether the text needs decoding at all: a file of visible ASCII
// characters only (the usual pi.txt) is its own text, so its pieces are
// checked while the read has them in the cache, not in a second pass over
// the whole text.
class Reading final : public ReadObserver {
public:
    explicit Reading(trevalo::Progress* progress)
        : progress_(progress) {}

    void opened(std::size_t size) override {
        if (progress_) {
            progress_->total = 2 * static_cast<std::int64_t>(size);
        }
    }
    void piece(std::string_view bytes) override {
        // Blanks may be the gaps of pi grouped on one line, which the decoder
        // closes up, so a text is its own only without them.
        plain_ = plain_ && isVisibleAscii(bytes);
        read_ += static_cast<std::int64_t>(bytes.size());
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
    bool plain() const { return plain_; }

private:
    trevalo::Progress* progress_;
    std::int64_t read_ = 0;
    bool plain_ = true;
};

} // namespace

std::string loadText(const std::filesystem::path& file, trevalo::Progress* progress) {
    try {
        Reading reading(progress);
        std::string bytes = readFile(file, &reading);
        if (progress && progress->cancel) {
            throw TextLoadCancelled();
        }
        // The fast path of decodeText, decided without touching the text
        // again; Rich Text Format is ASCII too but always goes to the decoder,
        // and so does grouped pi.
        std::string text = reading.plain() && !bytes.starts_with("{\\rtf")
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
