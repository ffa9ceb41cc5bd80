#include "text/read.h"

#include "text/load.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kNotFound = "Die Datei wurde nicht gefunden.";
const char* const kDirectory = "Der Pfad ist ein Verzeichnis und keine gewöhnliche Datei.";
const char* const kNotRegular =
    "Der Pfad ist keine gewöhnliche Datei (sondern etwa eine Pipe oder ein Gerät).";
const char* const kTooLarge =
    "Die Datei ist zu groß: ein Text darf höchstens 2.147.483.647 Zeichen lang sein.";
const char* const kNoMemory = "Der Arbeitsspeicher reicht nicht, um die Datei zu laden.";

// A German sentence for an errno value of opening or reading a file.
std::string reasonFor(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kNotFound;
    case EACCES:
    case EPERM:
        return "Es fehlt die Berechtigung, die Datei zu lesen.";
    case EISDIR:
        return kDirectory;
    case ELOOP:
        return "Der Pfad enthält zu viele symbolische Verknüpfungen.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EIO:
        return "Beim Lesen der Datei ist ein Ein-/Ausgabefehler aufgetreten.";
    case ENOMEM:
        return kNoMemory;
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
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
// that fills one and the observer and copy that use it.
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

// The whole content of an open regular file whose size was `expected` when
// checked. A file that shrank gives what was there; one that grew (or that
// reports no size, as some kernel files do) is read on to its end.
//
// The string only reserves its memory, so no byte of it is written before the
// file's byte for it (a std::string of `expected` characters would be zeroed
// first, which on a fresh 1 GB block costs more than the read). read() fills
// a cache-sized piece, which the observer sees while it is still in the
// cache, and append() copies it on; both touch the same memory a direct
// read() into the string would, plus one copy out of the cache. (Reading
// straight into the string needs C++23's resize_and_overwrite.)
std::string readContent(int fd, std::size_t expected, ReadObserver* observer) {
    std::string data;
    data.reserve(expected);
    if (expected >= kHugePagesFrom) {
        adviseHugePages(data.data(), expected);
    }
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    for (;;) {
        const std::size_t got = readFully(fd, piece.get(), kPiece);
        if (got == 0) {
            break;
        }
        if (got > kMaxTextLength - data.size()) {
            fail(kTooLarge);
        }
        if (observer) {
            observer->piece(std::string_view(piece.get(), got));
        }
        data.append(piece.get(), got);
        if (got < kPiece) {
            break; // readFully gives less only at the end of the file
        }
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
