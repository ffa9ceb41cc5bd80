/*
 * Decodes raw DEFLATE streams of every block type and writes stored-block streams, without zlib.
 * inflateRoh runs one Leser, whose lies reads each block header and hands the block to
 * gespeichert, fest or dynamisch. The coded block types build tables with baue and decode through
 * codes, dekodiere and bits, and every output byte passes through gib. Malformed input throws
 * Kaputt and output past the limit throws ZuLang; inflateRoh alone catches both and turns them
 * into an empty result.
 */
#include "lessons/anzeige/inflate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace anzeige::eigen {

namespace {

constexpr int kMaxBits = 15;

// Kaputt and ZuLang are thrown only inside Leser and carry no data: their type alone tells
// inflateRoh which case occurred.
struct Kaputt {};
struct ZuLang {};

// A canonical Huffman code: how many codes of each length, and the symbols
// in code order.
struct Huffman {
    // anzahl[l] counts the codes of length l. Slot 0 counts the unused symbols, and dekodiere
    // never reads it.
    std::array<std::uint16_t, kMaxBits + 1> anzahl{};
    std::vector<std::uint16_t> symbole;
};

// False for an over-subscribed set of lengths. An incomplete one is allowed
// (a single distance code), as zlib allows it.
bool baue(Huffman& h, const std::uint8_t* laengen, int n) {
    h.anzahl.fill(0);
    for (int s = 0; s < n; ++s) {
        ++h.anzahl[laengen[s]];
    }
    // The number of free codes doubles at each length and drops by the codes taken. Lengths
    // {1,1,1} leave 2-3 = -1 at length 1 and are rejected, while {1,2} end with codes to spare and
    // pass as incomplete.
    int uebrig = 1;
    for (int l = 1; l <= kMaxBits; ++l) {
        uebrig = uebrig * 2 - h.anzahl[l];
        if (uebrig < 0) {
            return false;
        }
    }
    // anfang[l] is the first slot of the length-l codes in symbole. For example, counts 0, 2, 1
    // for lengths 1 to 3 give starts 0, 0, 2. Filling the slots in ascending s keeps the canonical
    // order within each length.
    std::array<std::uint16_t, kMaxBits + 2> anfang{};
    for (int l = 1; l <= kMaxBits; ++l) {
        anfang[l + 1] = static_cast<std::uint16_t>(anfang[l] + h.anzahl[l]);
    }
    h.symbole.assign(n, 0);
    for (int s = 0; s < n; ++s) {
        if (laengen[s] != 0) {
            h.symbole[anfang[laengen[s]]++] = static_cast<std::uint16_t>(s);
        }
    }
    return true;
}

class Leser {
public:
    Leser(std::string_view daten, std::size_t hoechstens)
        : daten_(daten)
        , hoechstens_(hoechstens) {}

    // Bits are taken least significant first. Whole bytes are added above the leftover bits, and
    // the buffer never holds more than seven bits between calls. bits(0) reads nothing and returns
    // 0, which the zero entries of the extra-bit tables need.
    int bits(int n) {
        std::uint32_t v = puffer_;
        while (zahl_ < n) {
            if (pos_ >= daten_.size()) {
                throw Kaputt{};
            }
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(daten_[pos_++])) << zahl_;
            zahl_ += 8;
        }
        puffer_ = v >> n;
        zahl_ -= n;
        return static_cast<int>(v & ((1u << n) - 1));
    }

    // Huffman codes are read most significant bit first, one bit per length. The codes of length l
    // run from erster to erster + n - 1, so code - erster indexes that length's symbols, which
    // start after the index symbols of all shorter lengths. No match within 15 bits means an
    // unused code of an incomplete table.
    int dekodiere(const Huffman& h) {
        int code = 0;
        int erster = 0;
        int index = 0;
        for (int l = 1; l <= kMaxBits; ++l) {
            code |= bits(1);
            const int n = h.anzahl[l];
            if (code - n < erster) {
                return h.symbole[index + (code - erster)];
            }
            index += n;
            erster = (erster + n) << 1;
            code <<= 1;
        }
        throw Kaputt{};
    }

    // Literals, copies and stored bytes all pass through here, so the output limit holds for every
    // one of them.
    void gib(char c) {
        if (aus_.size() >= hoechstens_) {
            throw ZuLang{};
        }
        aus_ += c;
    }

    // A stored block starts at a byte boundary, so the leftover bits of the header byte are
    // dropped. pos_ already points at LEN, and its one's complement must follow it.
    void gespeichert() {
        puffer_ = 0;
        zahl_ = 0;
        if (pos_ + 4 > daten_.size()) {
            throw Kaputt{};
        }
        const auto byte = [this](std::size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(daten_[pos_ + i]));
        };
        const unsigned len = byte(0) | byte(1) << 8;
        if ((byte(2) | byte(3) << 8) != (~len & 0xFFFF)) {
            throw Kaputt{};
        }
        pos_ += 4;
        if (pos_ + len > daten_.size()) {
            throw Kaputt{};
        }
        for (unsigned i = 0; i < len; ++i) {
            gib(daten_[pos_++]);
        }
    }

    // Symbols below 256 are literals and 256 ends the block. A higher symbol indexes lenBasis: for
    // example, 265 gives index 8, base 11 plus one extra bit, so a length of 11 or 12.
    void codes(const Huffman& lit, const Huffman& dist) {
        static constexpr std::array<std::uint16_t, 29> lenBasis = {
            3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::array<std::uint8_t, 29> lenExtra = {
            0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr std::array<std::uint16_t, 30> distBasis = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr std::array<std::uint8_t, 30> distExtra = {
            0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int s = dekodiere(lit);
            if (s < 256) {
                gib(static_cast<char>(s));
            } else if (s == 256) {
                return;
            } else {
                s -= 257;
                if (s >= 29) {
                    throw Kaputt{};
                }
                const int laenge = lenBasis[s] + bits(lenExtra[s]);
                const int d = dekodiere(dist);
                if (d >= 30) {
                    throw Kaputt{};
                }
                const std::size_t abstand = distBasis[d] + bits(distExtra[d]);
                if (abstand > aus_.size()) {
                    throw Kaputt{};
                }
                // Copying one byte at a time from the growing output lets the source overlap the
                // bytes being written. After "a", distance 1 with length 5 appends "aaaaa".
                for (int i = 0; i < laenge; ++i) {
                    gib(aus_[aus_.size() - abstand]);
                }
            }
        }
    }

    // Both tables are built once, on first use. The literal set is complete. The distance set uses
    // 30 of the 32 five-bit codes, which baue accepts as incomplete.
    void fest() {
        static const std::pair<Huffman, Huffman> tabellen = [] {
            std::array<std::uint8_t, 288> l{};
            for (int s = 0; s < 288; ++s) {
                l[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            }
            std::pair<Huffman, Huffman> t;
            baue(t.first, l.data(), 288);
            std::array<std::uint8_t, 30> d{};
            d.fill(5);
            baue(t.second, d.data(), 30);
            return t;
        }();
        codes(tabellen.first, tabellen.second);
    }

    // The literal and distance lengths are decoded as one run into l, so a repeat may cross from
    // one set into the other before l is split at nlen.
    void dynamisch() {
        static constexpr std::array<std::uint8_t, 19> ordnung = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};
        const int nlen = bits(5) + 257;
        const int ndist = bits(5) + 1;
        const int ncode = bits(4) + 4;
        if (nlen > 286 || ndist > 30) {
            throw Kaputt{};
        }
        std::array<std::uint8_t, 320> l{};
        for (int i = 0; i < ncode; ++i) {
            l[ordnung[i]] = static_cast<std::uint8_t>(bits(3));
        }
        Huffman codeCode;
        if (!baue(codeCode, l.data(), 19)) {
            throw Kaputt{};
        }
        l.fill(0);
        for (int i = 0; i < nlen + ndist;) {
            const int s = dekodiere(codeCode);
            if (s < 16) {
                l[i++] = static_cast<std::uint8_t>(s);
                continue;
            }
            std::uint8_t wert = 0;
            int mal = 0;
            if (s == 16) {
                if (i == 0) {
                    throw Kaputt{};
                }
                wert = l[i - 1];
                mal = 3 + bits(2);
            } else {
                mal = s == 17 ? 3 + bits(3) : 11 + bits(7);
            }
            if (i + mal > nlen + ndist) {
                throw Kaputt{};
            }
            while (mal-- > 0) {
                l[i++] = wert;
            }
        }
        if (l[256] == 0) {
            throw Kaputt{};
        }
        Huffman lit;
        Huffman dist;
        if (!baue(lit, l.data(), nlen) || !baue(dist, l.data() + nlen, ndist)) {
            throw Kaputt{};
        }
        codes(lit, dist);
    }

    // After the final block, pos_ must be at the end of the input; only the unused bits of the
    // last byte may follow it.
    std::string lies() {
        for (;;) {
            const int letzter = bits(1);
            switch (bits(2)) {
            case 0:
                gespeichert();
                break;
            case 1:
                fest();
                break;
            case 2:
                dynamisch();
                break;
            default:
                throw Kaputt{};
            }
            if (letzter != 0) {
                break;
            }
        }
        if (pos_ != daten_.size()) {
            throw Kaputt{};
        }
        return aus_;
    }

private:
    std::string_view daten_;
    std::size_t hoechstens_;
    std::size_t pos_ = 0;
    std::uint32_t puffer_ = 0;
    int zahl_ = 0;
    std::string aus_;
};

} // namespace

std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens,
                                      bool& zuLang) {
    zuLang = false;
    try {
        return Leser(daten, hoechstens).lies();
    } catch (const Kaputt&) {
        return std::nullopt;
    } catch (const ZuLang&) {
        zuLang = true;
        return std::nullopt;
    }
}

// Each block holds at most 65535 bytes, the largest value LEN can hold, and its first header byte
// is 1 only on the final block. Empty input still gets one empty final block, and 70000 bytes give
// blocks of 65535 and 4465.
std::string deflateGespeichert(std::string_view daten) {
    constexpr std::size_t kBlock = 65535;
    std::string aus;
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min(kBlock, daten.size() - pos);
        const bool letzter = pos + n == daten.size();
        aus += static_cast<char>(letzter ? 1 : 0);
        aus += static_cast<char>(n & 0xFF);
        aus += static_cast<char>(n >> 8);
        aus += static_cast<char>(~n & 0xFF);
        aus += static_cast<char>((~n >> 8) & 0xFF);
        aus += daten.substr(pos, n);
        pos += n;
    } while (pos < daten.size());
    return aus;
}

} // namespace anzeige::eigen
