#pragma once
// The two CSV dialects the program writes, in one place.
//
// - tabelle, for spreadsheets ("Als CSV speichern…" in the windows): UTF-8
//   with byte order mark, ";" between fields, decimal comma, CR LF.
// - skript, for scripts (trevalo-suche): UTF-8 without byte order mark, ";"
//   between fields, decimal point, LF.
// Neither groups thousands: a spreadsheet reads "1234,5" as a number, "1.234,5"
// not in every locale. A text field is quoted ("…", inner quotes doubled) when
// it holds the separator, a quote or a line break.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace format {

enum class CsvArt { tabelle, skript };

// Builds CSV text row by row. The text grows until taken with nimm(), so a
// long table can be streamed out in pieces.
class Csv {
public:
    // The tabelle dialect starts with the byte order mark.
    explicit Csv(CsvArt art);

    Csv& text(std::string_view feld);
    Csv& zahl(std::int64_t wert);
    // `stellen` decimal places in the dialect's form; an empty field for none.
    Csv& zahl(std::optional<double> wert, int stellen);
    Csv& leer();
    // Ends the row.
    Csv& ende();
    // A row of text fields at once, e.g. a header.
    Csv& zeile(std::initializer_list<std::string_view> felder);

    const std::string& inhalt() const { return aus_; }
    // The text so far; the builder goes on empty.
    std::string nimm();

private:
    void trenner();

    CsvArt art_;
    std::string aus_;
    bool zeilenAnfang_ = true;
};

} // namespace format
