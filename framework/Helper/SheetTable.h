#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ConfigSO/ConfigTableError.h"

namespace Oxbrace {

// A tab-separated sheet split into cells, with where each row came from so that a fault found later,
// in a typed row, can still be reported at its line and column.
struct SheetTable {
    struct Row {
        int line = 0;                    // 1-based line of the text; the header is line 1
        std::vector<std::string> cells;  // as many as the line had; a short row is not padded
    };

    std::string source;  // the file or address the text came from, for messages
    std::vector<std::string> header;
    std::vector<Row> rows;  // data rows only; blank lines are not rows

    // 1-based position of the column, 0 when the header has no such name.
    int ColumnNumber(std::string_view name) const {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i) + 1;
        return 0;
    }

    ConfigTableError ErrorAt(size_t rowIndex, std::string_view column, std::string fault) const {
        int line = rowIndex < rows.size() ? rows[rowIndex].line : 0;
        return ConfigTableError(source, line, ColumnNumber(column), std::string(column), std::move(fault));
    }
};

}  // namespace Oxbrace
