#include "text/read.h"

#include "common/uebersetzen.h"

#include "text/limits.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kNotFound = trevalo::zuUebersetzen("Die Datei wurde nicht gefunden.");
const char* const kDirectory =
    trevalo::zuUebersetzen("Der Pfad ist ein Verzeichnis und keine gewöhnliche Datei.");
const char* const kNotRegular = trevalo::zuUebersetzen(
    "Der Pfad ist keine gewöhnliche Datei (sondern etwa eine Pipe oder ein Gerät).");
const char* const kTooLarge = trevalo::zuUebersetzen(
    "Die Datei ist zu groß: ein Text darf höchstens 2.147.483.647 Zeichen lang sein.");
const char* const kNoMemory =
    trevalo::zuUebersetzen("Der Arbeitsspeicher reicht nicht, um die Datei zu laden.");

// A German sentence for an errno value of opening or reading a file.
std::string reasonFor(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kNotFound;
    case EACCES:
    case EPERM:
        return trevalo::zuUebersetzen("Es fehlt die Berechtigung, die Datei zu lesen.");
    case EISDIR:
        return kDirectory;
    case ELOOP:
        return trevalo::zuUebersetzen("Der Pfad enthält zu viele symbolische Verknüpfungen.");
    case ENAMETOOLONG:
        return trevalo::zuUebersetzen("Der Dateiname ist zu lang.");
    case EIO:
        return trevalo::zuUebersetzen(
            "Beim Lesen der Datei ist ein Ein-/Ausgabefehler aufgetreten.");
    case ENOMEM:
        return kNoMemory;
    case EMFILE:
    case ENFILE:
        return trevalo::zuUebersetzen("Es sind zu viele Dateien geöffnet.");
    default:
        return "Die Datei konnte nicht gelesen werden (Fehlernummer " + std::to_string(error) +
               ").";
    }
}

[[noreturn]] void fail(const std::string& reason) {
    throw TextLoadError(reason);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads up to `size` bytes, fewer only at the end of the file. Retries after
// signals; a single read() call moves at most about 2 GiB on Linux.
std::size_t readFully(int fd, char* data, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t r = ::read(fd, data + got, size - got);
        if (r < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(reasonFor(errno));
        }
        if (r == 0) {
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    return got;
}

// Pieces small enough to stay in the processor's cache between the read()
// that fills one and the observer that looks at it.
constexpr std::size_t kPiece = std::size_t{256} << 10;
// From this size on the text's memory is asked for in huge pages: a fresh
// page must be cleared by the kernel either way, but one fault per 2 MiB
// instead of per 4 KiB makes reading a large file several times faster.
constexpr std::size_t kHugePagesFrom = std::size_t{8} << 20;

void adviseHugePages(char* data, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    if (end > begin) {
        // Advice only: without huge pages the read is slower, not wrong.
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

// Reads pieces of the file straight into `data` from `from` on, up to
// `limit` bytes in all, showing each piece to the observer right after its
// read() while it is still in the processor's cache. Returns the bytes now
// in `data`; fewer than `limit` only at the end of the file. An exception
// (the observer's, or a read error) is kept in `failure` instead of thrown,
// so that the caller can leave the string whole first.
std::size_t readPieces(int fd, char* data, std::size_t from, std::size_t limit,
                       ReadObserver* observer, std::exception_ptr& failure) noexcept {
    std::size_t filled = from;
    try {
        while (filled < limit) {
            const std::size_t got = readFully(fd, data + filled, std::min(kPiece, limit - filled));
            if (observer && got > 0) {
                observer->piece(std::string_view(data + filled, got));
            }
            filled += got;
            if (got < kPiece) {
                break; // readFully gives less only at the end of the file
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    return filled;
}

// Gives `data` room for `size` characters and fills it from `from` on with
// readPieces. The new characters are never written before the file's bytes
// arrive: a std::string resized the ordinary way is zero-filled first, which
// on a fresh 1 GB block costs about as much as the read itself.
std::size_t fillFrom(std::string& data, int fd, std::size_t from, std::size_t size,
                     ReadObserver* observer) {
    std::exception_ptr failure;
    std::size_t filled = 0;
#if defined(__cpp_lib_string_resize_and_overwrite)
    data.resize_and_overwrite(size, [&](char* p, std::size_t n) {
        if (n >= kHugePagesFrom) {
            adviseHugePages(p, n);
        }
        filled = readPieces(fd, p, from, n, observer, failure);
        return filled;
    });
#else
    data.reserve(size);
    if (size >= kHugePagesFrom) {
        adviseHugePages(data.data(), size);
    }
    data.resize(size);
    filled = readPieces(fd, data.data(), from, size, observer, failure);
    data.resize(filled);
#endif
    if (failure) {
        std::rethrow_exception(failure);
    }
    return filled;
}

// The whole content of an open regular file whose size was `expected` when
// checked. A file that shrank gives what was there; one that grew (or that
// reports no size, as some kernel files do) is read on to its end, its
// string grown by half each time it is full.
std::string readContent(int fd, std::size_t expected, ReadObserver* observer) {
    std::string data;
    // One byte more than expected, so that a file of unchanged size is known
    // to end without a second allocation; one byte past the limit tells a
    // file that grew too long.
    std::size_t size = std::min(expected, kMaxTextLength) + 1;
    for (;;) {
        const std::size_t filled = fillFrom(data, fd, data.size(), size, observer);
        if (filled > kMaxTextLength) {
            fail(kTooLarge);
        }
        if (filled < size) {
            break;
        }
        size = std::min(std::max(size + kPiece, size + size / 2), kMaxTextLength + 1);
    }
    if (data.size() < data.capacity() / 2) {
        data.shrink_to_fit(); // the file shrank much while it was read
    }
    return data;
}

} // namespace

std::string readFile(const std::filesystem::path& file, ReadObserver* observer) {
    // The kind of file is checked before it is opened, so that a FIFO or a
    // device is never opened; O_NONBLOCK and the fstat below cover a file
    // swapped for one between the two steps.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        fail(kNotFound);
    }
    if (ec) {
        fail(reasonFor(ec.value()));
    }
    if (status.type() == std::filesystem::file_type::directory) {
        fail(kDirectory);
    }
    if (status.type() != std::filesystem::file_type::regular) {
        fail(kNotRegular);
    }

    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fail(reasonFor(errno));
    }
    const FileDescriptor guard(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fail(reasonFor(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        fail(kDirectory);
    }
    if (!S_ISREG(info.st_mode)) {
        fail(kNotRegular);
    }
    // No decoding gives more characters than the file has bytes (line breaks
    // aside, checked after decoding), so a larger file is refused before
    // anything is read. This also refuses the rare UTF-16 or RTF file above
    // the limit whose text alone would fit.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxTextLength) {
        fail(kTooLarge);
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (observer) {
        observer->opened(size);
    }
    // Advice only: larger read-ahead when the file is not cached yet.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return readContent(fd, size, observer);
}
