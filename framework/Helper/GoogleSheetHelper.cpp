/*
 * Downloads a sheet as tab-separated text, parses it into a SheetTable, checks its header and
 * turns its rows into JSON, with a file writer for the caches. The text passes from
 * LoadTextFromWeb to ParseTSV, whose table feeds both CheckColumns and ToJsonRows. No state is
 * kept between calls; the table carries its source name and line numbers along so that later
 * errors can point at the cell. CheckColumns belongs before the conversion, since ToJsonRows
 * accepts whatever header it is given.
 */
#include "framework/Helper/GoogleSheetHelper.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "engine/core/Debug.h"

namespace Oxbrace {

namespace fs = std::filesystem;

std::string GoogleSheetHelper::BuildExportUrl(std::string_view baseUrl, std::string_view sheetId,
                                              std::string_view gridId) {
    std::string url(baseUrl);
    url += "/spreadsheets/d/";
    url += sheetId;
    url += "/export?gid=";
    url += gridId;
    url += "&format=tsv";
    return url;
}

std::string GoogleSheetHelper::LoadTextFromWeb(const TextFetcher& fetch, const std::string& url) {
    // Calling an empty std::function would throw std::bad_function_call, which does not name the
    // address.
    if (!fetch) throw std::runtime_error(url + ": no way to download is set");
    WebText answer = fetch(url);
    if (!answer.error.empty()) throw std::runtime_error(url + ": the download failed: " + answer.error);
    if (answer.status != 200) {
        throw std::runtime_error(url + ": the server answered HTTP " + std::to_string(answer.status) +
                                 " instead of 200");
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole text
    // would be copied.
    return std::move(answer.text);
}

std::string GoogleSheetHelper::GetSheetTSVText(const TextFetcher& fetch, std::string_view baseUrl,
                                               std::string_view sheetId, std::string_view gridId) {
    return LoadTextFromWeb(fetch, BuildExportUrl(baseUrl, sheetId, gridId));
}

namespace {

// Gives at least one line, even for empty text, which ParseTSV relies on when it reads lines[0].
// The views point into text and must not outlive it. "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            // "\r\n" counts as one break; taken as two it would add a blank line after each row
            // and shift the line numbers.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Neighbouring tabs keep their empty cell, so later cells stay under their header: "a\t\tb" gives
// "a", "" and "b". Quotes are ordinary characters. An empty line gives one empty cell.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

// A line of nothing but tabs counts as blank too.
bool AllEmpty(const std::vector<std::string>& cells) {
    for (const auto& cell : cells)
        if (!cell.empty()) return false;
    return true;
}

}  // namespace

SheetTable GoogleSheetHelper::ParseTSV(std::string_view tsvText, std::string source) {
    SheetTable table;
    table.source = std::move(source);
    // Spreadsheets and text editors often begin a UTF-8 export with a byte-order mark; it is no part of
    // the first column's name.
    if (tsvText.starts_with(UTF8_BYTE_ORDER_MARK)) tsvText.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    std::vector<std::string_view> lines = SplitLines(tsvText);
    table.header = SplitCells(lines[0]);

    // Remembers where each name first stood, for the message: in "id\tname\tid" the error is
    // placed at column 3 and mentions column 1.
    std::unordered_map<std::string, size_t> firstColumn;
    for (size_t i = 0; i < table.header.size(); ++i) {
        const std::string& name = table.header[i];
        if (name.empty()) continue;
        auto [found, added] = firstColumn.emplace(name, i);
        if (!added) {
            throw ConfigTableError(table.source, 1, static_cast<int>(i) + 1, name,
                                   "column " + std::to_string(found->second + 1) + " has the same name");
        }
    }

    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = SplitCells(lines[i]);
        if (AllEmpty(cells)) continue;
        // The number stored is the line's 1-based place in the text. Skipped blank lines still
        // count, so errors match what a text editor shows.
        table.rows.push_back({static_cast<int>(i) + 1, std::move(cells)});
    }
    return table;
}

// Names must match exactly, including case. The check for a foreign text comes first, so its
// exception is not preceded by a warning for each column. An empty field list always throws.
void GoogleSheetHelper::CheckColumns(const SheetTable& table, const std::vector<std::string>& fields) {
    auto isField = [&](const std::string& name) {
        for (const std::string& field : fields)
            if (field == name) return true;
        return false;
    };
    bool namesAField = false;
    for (const std::string& name : table.header)
        namesAField = namesAField || (!name.empty() && isField(name));
    if (!namesAField) {
        std::string expected;
        for (const std::string& field : fields) expected += (expected.empty() ? "" : ", ") + field;
        throw ConfigTableError(table.source, 1, 0, "",
                               "the header names none of the table's columns (" + expected + ")");
    }
    for (const std::string& field : fields) {
        if (table.ColumnNumber(field) != 0) continue;
        engine::Debug::Log("warning: " + ConfigTableError::Describe(table.source, 1, 0, field,
                                                                    "the header has no column of this name; "
                                                                    "every row keeps the field's default"));
    }
    for (size_t i = 0; i < table.header.size(); ++i) {
        const std::string& name = table.header[i];
        if (name.empty() || isField(name)) continue;
        engine::Debug::Log("warning: " + ConfigTableError::Describe(table.source, 1, static_cast<int>(i) + 1,
                                                                    name,
                                                                    "no field of the table has this name; "
                                                                    "the column is ignored"));
    }
}

engine::json::Json GoogleSheetHelper::ToJsonRows(const SheetTable& table) {
    engine::json::Json rows = engine::json::Json::array();
    for (const auto& row : table.rows) {
        engine::json::Json object = engine::json::Json::object();
        for (size_t i = 0; i < table.header.size(); ++i) {
            // A row may be shorter than the header, so the size test must precede the cell access;
            // cells beyond the header are never read. Under id, name, hp the row "7\t\t30" becomes
            // {"id":"7","hp":"30"}.
            if (table.header[i].empty() || i >= row.cells.size() || row.cells[i].empty()) continue;
            object[table.header[i]] = row.cells[i];
        }
        // Pushed even when the object is empty: BindRows uses the same index for the JSON row and
        // the table row when it reports an error.
        rows.push_back(std::move(object));
    }
    return rows;
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    return engine::json::DumpCompact(ToJsonRows(ParseTSV(tsvText, "tab-separated text")));
}

void GoogleSheetHelper::TryWriteTextToFile(const std::string& path, std::string_view text) {
    if (path.empty()) return;
    fs::path target(path);
    std::error_code ec;
    // A bare file name has no folder to create.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) throw std::runtime_error(path + ": cannot create its folder: " + ec.message());
    }
    fs::path temp = target;
    // Appends to the name itself, "a.tsv" becoming "a.tsv.tmp", so the file stays in the target's
    // folder and the rename need not cross file systems.
    temp += ".tmp";
    {
        // Binary mode keeps the line breaks as they came. The enclosing block closes the stream
        // before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(path + ": cannot be written");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below; an error
        // during the destructor's close would go unnoticed.
        out.flush();
        if (!out) {
            // Windows does not delete a file that is still open this way.
            out.close();
            fs::remove(temp, ec);
            throw std::runtime_error(path + ": the write failed");
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // A second code keeps the rename's error in ec for the message below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error(path + ": cannot be replaced: " + ec.message());
    }
}

}  // namespace Oxbrace
