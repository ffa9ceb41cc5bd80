#include "help/textdatei.h"

#include "text/cp1252.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString dekodiere(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // skips the byte order mark
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    const std::u16string einzelbytes =
        cp1252ToUtf16(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromStdU16String(einzelbytes);
}

// Closes the descriptor it holds.
struct Deskriptor {
    int fd;
    ~Deskriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The whole file, if it is a regular file of at most kMaxTextdateiBytes.
// The kind is checked before the file is opened, so a FIFO or a device is
// never opened (which could block); O_NONBLOCK and fstat cover a file
// swapped for one in between. Reading stops one byte past the limit, so a
// file that grows or reports no size cannot read on without end.
std::optional<QByteArray> leseRegulaereDatei(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    std::error_code fehler;
    if (std::filesystem::status(name.constData(), fehler).type() !=
        std::filesystem::file_type::regular) {
        return std::nullopt;
    }
    const Deskriptor datei{::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    struct stat info {};
    if (datei.fd < 0 || ::fstat(datei.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > kMaxTextdateiBytes) {
        return std::nullopt;
    }
    QByteArray bytes;
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(datei.fd, block, sizeof block);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        if (bytes.size() + n > kMaxTextdateiBytes) {
            return std::nullopt;
        }
        bytes.append(block, n);
    }
}

} // namespace

std::optional<QString> leseTextdatei(const QString& pfad) {
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = leseRegulaereDatei(pfad);
    if (!bytes) {
        return std::nullopt;
    }
    QString text = dekodiere(*bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}
