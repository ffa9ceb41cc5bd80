/*
 * Builds CSV text in a string: each field call puts a ';' in front unless the row has just begun,
 * ende closes the row, and nimm hands out the text. CsvArt::tabelle adds a UTF-8 byte order mark,
 * CR LF line ends and kommaZahl numbers; the other kind uses LF and festkomma.
 */
#include "format/csv.h"

#include "format/zahl.h"

#include <charconv>

namespace format {

Csv::Csv(CsvArt art)
    : art_(art) {
    if (art_ == CsvArt::tabelle) {
        aus_ = "\xEF\xBB\xBF";
    }
}

void Csv::trenner() {
    if (!zeilenAnfang_) {
        aus_ += ';';
    }
    zeilenAnfang_ = false;
}

Csv& Csv::text(std::string_view feld) {
    trenner();
    // A field containing ';', '"', CR or LF is quoted with its quotes doubled: a"b becomes "a""b".
    if (feld.find_first_of(";\"\r\n") == std::string_view::npos) {
        aus_ += feld;
        return *this;
    }
    aus_ += '"';
    for (const char c : feld) {
        if (c == '"') {
            aus_ += '"';
        }
        aus_ += c;
    }
    aus_ += '"';
    return *this;
}

Csv& Csv::zahl(std::int64_t wert) {
    trenner();
    // 24 characters hold any int64, whose longest form has 20 including the sign.
    char puffer[24];
    aus_.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr);
    return *this;
}

Csv& Csv::zahl(std::optional<double> wert, int stellen) {
    trenner();
    // An empty optional gives an empty field, but the separator is still written.
    if (wert) {
        aus_ += art_ == CsvArt::tabelle ? kommaZahl(*wert, stellen) : festkomma(*wert, stellen);
    }
    return *this;
}

Csv& Csv::leer() {
    trenner();
    return *this;
}

Csv& Csv::ende() {
    aus_ += art_ == CsvArt::tabelle ? "\r\n" : "\n";
    zeilenAnfang_ = true;
    return *this;
}

Csv& Csv::zeile(std::initializer_list<std::string_view> felder) {
    for (const std::string_view f : felder) {
        text(f);
    }
    return ende();
}

std::string Csv::nimm() {
    std::string s = std::move(aus_);
    aus_.clear();
    return s;
}

} // namespace format
