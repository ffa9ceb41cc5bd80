#include "help/textdatei.h"

#include "text/cp1252.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <string_view>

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

} // namespace

std::optional<QString> leseTextdatei(const QString& pfad) {
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    QString text = dekodiere(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}
