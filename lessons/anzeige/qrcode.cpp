#include "lessons/anzeige/qrcode.h"

#include <qrencode.h>

#include <memory>

namespace anzeige {

namespace {

struct QrFrei {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrZeiger = std::unique_ptr<QRcode, QrFrei>;

QrZeiger kodiere(std::string_view text, QRecLevel stufe) {
    // Byte mode on the bytes as given (the link is ASCII); version 0: the
    // smallest that holds them.
    return QrZeiger(QRcode_encodeData(static_cast<int>(text.size()),
                                      reinterpret_cast<const unsigned char*>(text.data()), 0,
                                      stufe));
}

} // namespace

std::optional<QrCode> qrCode(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    QrZeiger code = kodiere(text, QR_ECLEVEL_M);
    if (!code) {
        code = kodiere(text, QR_ECLEVEL_L);
    }
    if (!code) {
        return std::nullopt;
    }
    QrCode ergebnis;
    ergebnis.seite = code->width;
    const std::size_t module =
        static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width);
    ergebnis.dunkel.resize(module);
    // Bit 0 of each byte is the module's colour; the others say what it is.
    for (std::size_t i = 0; i < module; ++i) {
        ergebnis.dunkel[i] = code->data[i] & 1U;
    }
    return ergebnis;
}

} // namespace anzeige
