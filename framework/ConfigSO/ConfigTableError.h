#pragma once

#include <stdexcept>
#include <string>

namespace Oxbrace {

// A table that cannot be loaded. The message names the file, the row (1-based, the header is row 1),
// the column and what is wrong, so the author can go straight to the cell.
class ConfigTableError : public std::runtime_error {
public:
    // `row` 0 means the whole file; an empty `column` means the whole row.
    ConfigTableError(std::string file, int row, int columnNumber, std::string column, std::string fault);

    // "file, row 3, column 2 \"hp\": fault", the form of every message about a table's cell, also of the
    // warnings that do not stop a load.
    static std::string Describe(const std::string& file, int row, int columnNumber, const std::string& column,
                                const std::string& fault);

    const std::string& File() const { return _file; }
    int Row() const { return _row; }
    int ColumnNumber() const { return _columnNumber; }
    const std::string& Column() const { return _column; }
    const std::string& Fault() const { return _fault; }

private:
    std::string _file;
    int _row;
    int _columnNumber;
    std::string _column;
    std::string _fault;
};

}  // namespace Oxbrace
