#include "text/read.h"

#include "text/load.h"

#include <cerrno>
#include <fcntl.h>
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

// The whole content of an open regular file whose size was `expected` when
// checked. A file that shrank gives what was there; one that grew (or that
// reports no size, as some kernel files do) is read on to its end.
std::string readContent(int fd, std::size_t expected) {
    std::string data(expected, '\0');
    const std::size_t got = readFully(fd, data.data(), expected);
    if (got < expected) {
        data.resize(got);
        return data;
    }
    char chunk[65536];
    for (;;) {
        const std::size_t r = readFully(fd, chunk, sizeof chunk);
        if (r == 0) {
            return data;
        }
        if (r > kMaxTextLength - data.size()) {
            fail(kTooLarge);
        }
        data.append(chunk, r);
    }
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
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
    return readContent(fd, static_cast<std::size_t>(info.st_size));
}
