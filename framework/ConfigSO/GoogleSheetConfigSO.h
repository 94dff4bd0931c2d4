#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/Assets.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "framework/ConfigSO/SheetRowBinder.h"
#include "framework/Helper/GoogleSheetHelper.h"

namespace Oxbrace {

// The base of every configuration table: typed rows of T in table order, and the four settings of the
// sheet import. The game loads the rows at start-up from the table's tab-separated file under assets/
// (its TSV cache path), through the same conversion the import uses.
//
// A table is validated as a whole before it replaces the rows it had: the header must name at least one
// field (a missing column keeps its field's default and an unknown one is ignored, each with a warning),
// there must be at least one row, every cell must fit its field, ids must be unique, and then the
// table's own checks (PrepareRows) run. The first fault throws ConfigTableError naming the
// file, row, column and fault, and the table keeps its previous rows.
template <class T>
class GoogleSheetConfigSO {
public:
    using Row = T;

    virtual ~GoogleSheetConfigSO() = default;

    const std::string& SheetId() const { return _sheetId; }
    const std::string& GridId() const { return _gridId; }
    // Relative paths are under the assets folder.
    const std::string& TsvCachePath() const { return _tsvCachePath; }
    const std::string& JsonCachePath() const { return _jsonCachePath; }
    void SetSheetId(std::string sheetId) { _sheetId = std::move(sheetId); }
    void SetGridId(std::string gridId) { _gridId = std::move(gridId); }
    void SetTsvCachePath(std::string path) { _tsvCachePath = std::move(path); }
    void SetJsonCachePath(std::string path) { _jsonCachePath = std::move(path); }

    const std::vector<T>& Datas() const { return _datas; }

    // The rows of the table's file under assets/.
    void Load() {
        auto text = engine::Assets::ReadText(_tsvCachePath);
        if (!text) {
            throw ConfigTableError(
                _tsvCachePath, 0, 0, "",
                "the file cannot be read (looked for " + engine::Assets::PathOf(_tsvCachePath) + ")");
        }
        LoadFromText(*text, _tsvCachePath);
    }

    void LoadFromText(std::string_view tsvText, const std::string& source) {
        SheetTable table = GoogleSheetHelper::ParseTSV(tsvText, source);
        GoogleSheetHelper::CheckColumns<T>(table);
        if (table.rows.empty()) throw ConfigTableError(source, 2, 0, "", "the table has no rows");
        std::vector<T> rows = GoogleSheetHelper::BindRows<T>(table, GoogleSheetHelper::ToJsonRows(table));
        CheckUniqueIds(rows, table);
        PrepareRows(rows, table);
        _datas = std::move(rows);
        OnRowsLoaded();
    }

    // Downloads the sheet, loads it as the table's rows, then writes the TSV and JSON caches. A failed
    // download, a text that is not this table or a row that does not validate throws before anything is
    // written or replaced.
    void Import(const TextFetcher& fetch, std::string_view baseUrl = GoogleSheetHelper::DEFAULT_BASE_URL) {
        std::string url = GoogleSheetHelper::BuildExportUrl(baseUrl, _sheetId, _gridId);
        std::string tsv = GoogleSheetHelper::LoadTextFromWeb(fetch, url);
        LoadFromText(tsv, url);
        GoogleSheetHelper::TryWriteTextToFile(ResolvePath(_tsvCachePath), tsv);
        GoogleSheetHelper::TryWriteTextToFile(ResolvePath(_jsonCachePath),
                                              GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv));
    }

protected:
    // The table's own checks and derived fields, on rows that are already typed. Throw
    // `table.ErrorAt(rowIndex, column, fault)` to refuse the table.
    virtual void PrepareRows(std::vector<T>& rows, const SheetTable& table) {
        (void)rows;
        (void)table;
    }
    // After the rows were replaced; tables drop indexes into the old rows here.
    virtual void OnRowsLoaded() {}

    std::vector<T> _datas;

private:
    static std::string ResolvePath(const std::string& path) {
        return path.empty() ? path : engine::Assets::PathOf(path);
    }

    static void CheckUniqueIds(std::vector<T>& rows, const SheetTable& table) {
        std::unordered_map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            auto id = SheetRowBinder::IdOf(rows[i]);
            if (!id) return;  // the row type has no id
            if (id->empty()) throw table.ErrorAt(i, "id", "the row has no id");
            auto [found, added] = seen.emplace(*id, i);
            if (!added) {
                throw table.ErrorAt(i, "id",
                                    "the id \"" + *id + "\" is already used in row " +
                                        std::to_string(table.rows[found->second].line));
            }
        }
    }

    std::string _sheetId;
    std::string _gridId;
    std::string _tsvCachePath;
    std::string _jsonCachePath;
};

}  // namespace Oxbrace
