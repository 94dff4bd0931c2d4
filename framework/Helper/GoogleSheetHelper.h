#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "framework/ConfigSO/SheetRowBinder.h"
#include "framework/Helper/SheetTable.h"
#include "framework/Helper/WebText.h"

namespace Oxbrace {

// The sheet import and the text-to-rows conversion that both the import and the game's start-up use.
// Every failure throws: a download that did not answer 200 and an unreadable address as
// std::runtime_error, a text that is not the table as ConfigTableError. Nothing is written until the
// whole text has been checked, so a failed import leaves the cached table as it was.
class GoogleSheetHelper {
public:
    static constexpr const char* DEFAULT_BASE_URL = "https://docs.google.com";
    static constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

    // base + "/spreadsheets/d/" + sheetId + "/export?gid=" + gridId + "&format=tsv", nothing escaped.
    static std::string BuildExportUrl(std::string_view baseUrl, std::string_view sheetId,
                                      std::string_view gridId);

    // The answer's text; throws when the transfer failed or the status is not 200.
    static std::string LoadTextFromWeb(const TextFetcher& fetch, const std::string& url);
    static std::string GetSheetTSVText(const TextFetcher& fetch, std::string_view baseUrl,
                                       std::string_view sheetId, std::string_view gridId);

    // A UTF-8 byte-order mark before the text is skipped. Lines end at "\r\n", "\r" or "\n"; cells at
    // tabs. The first line is the header. Blank lines (also the one after a final line break) are not
    // rows, and a row shorter than the header reads its missing cells as empty. Columns with an empty
    // header cell are ignored; two columns of the same name are an error naming the second.
    static SheetTable ParseTSV(std::string_view tsvText, std::string source);
    // One object per row, members in header order, every value a string; an empty cell adds no member.
    static engine::json::Json ToJsonRows(const SheetTable& table);
    // ToJsonRows of ParseTSV as compact text; a header alone gives "[]".
    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);

    // Replaces the file's whole content (through a temporary file beside it, so a failed write leaves
    // the old one); an empty path writes nothing. Throws std::runtime_error naming the file.
    static void TryWriteTextToFile(const std::string& path, std::string_view text);

    // The header read against the row type's fields: a field without a column keeps its default in every
    // row, and a column that names no field is ignored; each is said in one warning line naming the file
    // and the column. A header that names none of the fields is some other text (another sheet, a sign-in
    // page) and throws ConfigTableError.
    static void CheckColumns(const SheetTable& table, const std::vector<std::string>& fields);
    template <class T>
    static void CheckColumns(const SheetTable& table) {
        CheckColumns(table, SheetRowBinder::FieldNames<T>());
    }

    // The typed rows of `rows` (ToJsonRows of `table`); the first cell that does not fit stops it.
    template <class T>
    static std::vector<T> BindRows(const SheetTable& table, const engine::json::Json& rows) {
        std::vector<T> result;
        result.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            T row{};
            if (auto fault = SheetRowBinder::Bind(rows[i], row)) {
                throw table.ErrorAt(i, fault->column, fault->message);
            }
            result.push_back(std::move(row));
        }
        return result;
    }

    // The whole import: fetch, check, convert, bind, then write both caches and hand the rows over.
    template <class T>
    static void GetConfig(const TextFetcher& fetch, std::string_view baseUrl, const std::string& sheetId,
                          const std::string& gridId, const std::function<void(std::vector<T>)>& callback,
                          const std::string& tsvCachePath, const std::string& jsonCachePath) {
        std::string url = BuildExportUrl(baseUrl, sheetId, gridId);
        std::string tsv = LoadTextFromWeb(fetch, url);
        SheetTable table = ParseTSV(tsv, url);
        CheckColumns<T>(table);
        engine::json::Json rows = ToJsonRows(table);
        std::vector<T> typed = BindRows<T>(table, rows);
        TryWriteTextToFile(tsvCachePath, tsv);
        TryWriteTextToFile(jsonCachePath, engine::json::DumpCompact(rows));
        if (callback) callback(std::move(typed));
    }
};

}  // namespace Oxbrace
