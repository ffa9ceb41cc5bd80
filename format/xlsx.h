#pragma once
// Writes a Sheet as an Office Open XML workbook (.xlsx) with one worksheet:
// the header in bold and frozen, text cells as strings, numbers as numbers.

#include "format/sheet.h"

#include <stdexcept>
#include <string>

namespace format {

class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole workbook as the bytes of its file, so that the caller writes it
// atomically (QSaveFile in the windows). Throws XlsxError when the workbook
// cannot be assembled (the reason in what()). Numbers and column widths are
// written with a decimal point whatever the process's locale.
std::string xlsxBytes(const Sheet& sheet);

} // namespace format
