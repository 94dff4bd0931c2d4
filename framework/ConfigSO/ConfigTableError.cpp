/*
 * Joins the parts of a table fault into one message and keeps each part for separate reading.
 */
#include "framework/ConfigSO/ConfigTableError.h"

#include <utility>

namespace Oxbrace {

std::string ConfigTableError::Describe(const std::string& file, int row, int columnNumber,
                                       const std::string& column, const std::string& fault) {
    std::string text = file;
    if (row > 0) text += ", row " + std::to_string(row);
    // An empty column drops its number too: row 2 without a column gives "file, row 2: fault".
    if (!column.empty()) {
        text += ", column ";
        if (columnNumber > 0) text += std::to_string(columnNumber) + " ";
        text += "\"" + column + "\"";
    }
    return text + ": " + fault;
}

// The base is initialised before the members, so Describe reads the strings before they are moved
// from.
ConfigTableError::ConfigTableError(std::string file, int row, int columnNumber, std::string column,
                                   std::string fault)
    : std::runtime_error(Describe(file, row, columnNumber, column, fault)),
      _file(std::move(file)),
      _row(row),
      _columnNumber(columnNumber),
      _column(std::move(column)),
      _fault(std::move(fault)) {}

}  // namespace Oxbrace
