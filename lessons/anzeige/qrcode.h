#pragma once
// The QR code of a text, as the module matrix a widget or an image draws:
// encoded by libqrencode (byte mode, the smallest version that holds it).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace anzeige {

struct QrCode {
    int seite = 0;                    // modules per side
    std::vector<std::uint8_t> dunkel; // row by row, 1 for a dark module
    bool istDunkel(int x, int y) const {
        return dunkel[static_cast<std::size_t>(y) * static_cast<std::size_t>(seite) +
                      static_cast<std::size_t>(x)] != 0;
    }
};

// The light margin a reader needs round the modules, in modules.
inline constexpr int kQrRuhezone = 4;

// The code with error correction level M (a projected code stays readable
// with a smudge or a reflection), level L where M cannot hold the text; none
// when no QR code can (more than 2,953 bytes).
std::optional<QrCode> qrCode(std::string_view text);

} // namespace anzeige
