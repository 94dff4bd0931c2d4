/*
 * Loads tab-separated text into rows of a small struct and checks the values, the defaults, the
 * error messages and the logged warnings. The struct lists its columns through Fields, an enum
 * supplies its names through a specialised template, and the table adds a check of its own on top
 * of the general ones. Column handling is tested over three ways of loading, which share one
 * description type and a helper that records the log. Messages are compared word for word, so a
 * change of wording in the loader has to be repeated here.
 */
#include "framework/ConfigSO/GoogleSheetConfigSO.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/ConfigSO/ConfigTableError.h"

namespace Oxbrace {
namespace {

// The gap between 1 and 5 is needed by the test that a number without a name, such as 3, is
// rejected.
enum class EShape { Round = 0, Square = 1, Star = 5 };

}  // namespace
}  // namespace Oxbrace

// A specialisation has to be declared outside the unnamed namespace and before anything uses the
// template for this enum, which is why the namespaces are closed above and opened again below.
template <>
struct Oxbrace::SheetEnumNames<Oxbrace::EShape> {
    // The entries' order is the order in which the error message for an unknown value lists them.
    static constexpr std::array<std::pair<Oxbrace::EShape, std::string_view>, 3> VALUES{{
        {Oxbrace::EShape::Round, "Round"},
        {Oxbrace::EShape::Square, "Square"},
        {Oxbrace::EShape::Star, "Star"},
    }};
};

namespace Oxbrace {
namespace {

// The defaults differ from what zeroing would give (-1, 0.5, true, Square, "none"), so a field
// wrongly cleared by an empty cell is noticed.
struct Item {
    std::string id;
    int count = -1;
    float weight = 0.5f;
    bool rare = true;
    EShape shape = EShape::Square;
    std::string label = "none";

    // Hands the visitor each column name with a reference to its member, so one list serves for
    // binding the cells. Its order also shows in the message that lists the table's columns.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("count", count);
        v("weight", weight);
        v("rare", rare);
        v("shape", shape);
        v("label", label);
    }
};

class ItemTable : public GoogleSheetConfigSO<Item> {
protected:
    void PrepareRows(std::vector<Item>& rows, const SheetTable& table) override {
        // `i` counts data rows from 0 and ErrorAt turns it into the row of the file: with the
        // header as row 1, the first data row is reported as row 2. Throwing here rejects the
        // whole load.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].count > 100) throw table.ErrorAt(i, "count", "too many");
    }
};

constexpr const char* HEADER = "id\tcount\tweight\trare\tshape\tlabel\n";

Item LoadOne(const std::string& cells) {
    ItemTable table;
    table.LoadFromText(std::string(HEADER) + cells, "items.tsv");
    EXPECT_EQ(table.Datas().size(), 1u);
    // The expectation above does not end the function, so an empty table needs its own answer
    // before the first row is read.
    return table.Datas().empty() ? Item{} : table.Datas()[0];
}

TEST(ConfigTableBinding, CellsAreReadAsTheirFieldsTypes) {
    Item item = LoadOne("a\t-12\t2.25\tFALSE\tStar\tBig one");
    EXPECT_EQ(item.id, "a");
    EXPECT_EQ(item.count, -12);
    EXPECT_FLOAT_EQ(item.weight, 2.25f);
    EXPECT_FALSE(item.rare);
    EXPECT_EQ(item.shape, EShape::Star);
    EXPECT_EQ(item.label, "Big one");
}

TEST(ConfigTableBinding, EmptyCellsKeepTheRowTypesDefaults) {
    // Five tabs make six cells, the last five of them empty.
    Item item = LoadOne("a\t\t\t\t\t");
    EXPECT_EQ(item.count, -1);
    EXPECT_FLOAT_EQ(item.weight, 0.5f);
    EXPECT_TRUE(item.rare);
    EXPECT_EQ(item.shape, EShape::Square);
    EXPECT_EQ(item.label, "none");
}

TEST(ConfigTableBinding, AcceptedSpellings) {
    EXPECT_TRUE(LoadOne("a\t1\t1\ttrue\t\t").rare);
    EXPECT_TRUE(LoadOne("a\t1\t1\t1\t\t").rare);
    EXPECT_FALSE(LoadOne("a\t1\t1\t0\t\t").rare);
    // Enum names match regardless of case, and the next line gives the same kind of cell as a
    // number.
    EXPECT_EQ(LoadOne("a\t1\t1\t\tround\t").shape, EShape::Round);
    EXPECT_EQ(LoadOne("a\t1\t1\t\t5\t").shape, EShape::Star);
    EXPECT_FLOAT_EQ(LoadOne("a\t1\t1e-1\t\t\t").weight, 0.1f);
}

// Each fault stops the load with one message that leads to the cell, and the old rows stay.
TEST(ConfigTableValidation, EachFaultNamesFileRowColumnAndKeepsTheOldRows) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Rows are numbered as lines of the file, with the header as row 1 and blank lines counted: in
    // "a, blank, b" the faulty b is in row 4. Rows may end early, so a case gives cells only up to
    // the one it is about.
    const Case cases[] = {
        {"no rows", HEADER, "items.tsv, row 2: the table has no rows"},
        {"only blank lines", std::string(HEADER) + "\n\t\t\n", "items.tsv, row 2: the table has no rows"},
        {"text in a number", std::string(HEADER) + "a\t1\n\nb\t2x",
         "items.tsv, row 4, column 2 \"count\": \"2x\" is not a whole number"},
        {"decimal in a whole number", std::string(HEADER) + "a\t1.5",
         "items.tsv, row 2, column 2 \"count\": \"1.5\" is not a whole number"},
        {"number too large", std::string(HEADER) + "a\t99999999999",
         "items.tsv, row 2, column 2 \"count\": \"99999999999\" is not a whole number"},
        {"comma as decimal point", std::string(HEADER) + "a\t1\t0,5",
         "items.tsv, row 2, column 3 \"weight\": \"0,5\" is not a finite number"},
        {"infinite float", std::string(HEADER) + "a\t1\tinf",
         "items.tsv, row 2, column 3 \"weight\": \"inf\" is not a finite number"},
        {"yes as a flag", std::string(HEADER) + "a\t1\t1\tyes",
         "items.tsv, row 2, column 4 \"rare\": \"yes\" is not TRUE or FALSE"},
        {"unknown enum name", std::string(HEADER) + "a\t1\t1\t\tOval",
         "items.tsv, row 2, column 5 \"shape\": \"Oval\" is not one of Round (0), Square (1), Star (5)"},
        {"enum number with no name", std::string(HEADER) + "a\t1\t1\t\t3",
         "items.tsv, row 2, column 5 \"shape\": \"3\" is not one of Round (0), Square (1), Star (5)"},
        {"duplicate id", std::string(HEADER) + "a\nb\na",
         "items.tsv, row 4, column 1 \"id\": the id \"a\" is already used in row 2"},
        {"missing id", std::string(HEADER) + "a\n\t4",
         "items.tsv, row 3, column 1 \"id\": the row has no id"},
        {"duplicate header", "id\tcount\tcount\na",
         "items.tsv, row 1, column 3 \"count\": column 2 has the same name"},
        {"not this table", "name\tcolour\nx\ty",
         "items.tsv, row 1: the header names none of the table's columns (id, count, weight, rare, shape, "
         "label)"},
        {"bad cell beside an unknown column", "id\tcolour\tcount\na\tred\tmany",
         "items.tsv, row 2, column 3 \"count\": \"many\" is not a whole number"},
        {"table's own check", std::string(HEADER) + "a\t101",
         "items.tsv, row 2, column 2 \"count\": too many"},
    };
    for (const auto& c : cases) {
        ItemTable table;
        // Each case starts with a good load, so the row "old" shows whether the failed load below
        // left the table alone.
        table.LoadFromText(std::string(HEADER) + "old\t1", "items.tsv");
        try {
            table.LoadFromText(c.text, "items.tsv");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        ASSERT_EQ(table.Datas().size(), 1u) << c.name;
        EXPECT_EQ(table.Datas()[0].id, "old") << c.name;
    }
}

// One way of loading, with the source name that its warnings are expected to carry: a file name or
// the download's URL.
struct LoadPath {
    const char* name;
    std::string source;
    std::function<std::vector<Item>()> load;
};

// The three ways a sheet's text becomes rows: the game's start-up load, a table's import and the sheet
// helper's import (both served `sheet` by a fake download).
std::vector<LoadPath> LoadPaths(const std::string& sheet) {
    // Answers every URL with the same sheet. The text is captured by value here and in the loaders
    // below, because they run after LoadPaths has returned, when a temporary argument would be
    // gone.
    const TextFetcher fetch = [sheet](const std::string&) { return WebText{200, sheet, "", ""}; };
    return {
        {"start-up load", "items.tsv",
         [sheet] {
             ItemTable table;
             table.LoadFromText(sheet, "items.tsv");
             // Returns a copy of the rows, since the table ends with this call.
             return table.Datas();
         }},
        {"table import", "http://host/spreadsheets/d/S/export?gid=1&format=tsv",
         [fetch] {
             ItemTable table;
             table.SetSheetId("S");
             table.SetGridId("1");
             table.Import(fetch, "http://host");
             return table.Datas();
         }},
        {"sheet helper import", "http://host/spreadsheets/d/S/export?gid=1&format=tsv",
         [fetch] {
             std::vector<Item> rows;
             // The rows are returned right after this call, so the callback has to run before
             // GetConfig comes back.
             GoogleSheetHelper::GetConfig<Item>(
                 fetch, "http://host", "S", "1", [&](std::vector<Item> got) { rows = std::move(got); }, "",
                 "");
             return rows;
         }},
    };
}

// The rows that `path` loads, with the lines it logged.
std::vector<Item> LoadLogged(const LoadPath& path, std::vector<std::string>& lines) {
    // The listener refers to the caller's `lines`, so it must be removed before this function
    // returns.
    engine::ListenerKey key =
        engine::Debug::onLog.Add([&](const std::string& line, bool) { lines.push_back(line); });
    engine::Debug::SetEcho(false);
    std::vector<Item> rows;
    // A throwing load is caught here so that the echo and the listener are still restored. It
    // records a failure and returns no rows, and the callers' size check then ends the test.
    try {
        rows = path.load();
    } catch (const std::exception& error) {
        ADD_FAILURE() << path.name << ": " << error.what();
    }
    engine::Debug::SetEcho(true);
    engine::Debug::onLog.Remove(key);
    return rows;
}

// Every path reads its columns alike: a column the sheet lacks leaves its field at the row type's
// default, and a column no field names is dropped; each is said once, in a warning naming the file and
// the column, however many rows the sheet has.
TEST(ConfigTableColumns, AMissingColumnKeepsItsDefaultAndAnUnknownOneIsIgnoredWithOneWarningEach) {
    // The header lacks "label" and has an extra "colour". The rows also stop after three cells,
    // leaving weight, rare and shape without a value, which must add no warning.
    const std::string sheet = "id\tcount\tcolour\tweight\trare\tshape\na\t3\tred\nb\t4\tblue\n";
    for (const LoadPath& path : LoadPaths(sheet)) {
        std::vector<std::string> lines;
        std::vector<Item> rows = LoadLogged(path, lines);

        ASSERT_EQ(rows.size(), 2u) << path.name;
        EXPECT_EQ(rows[0].count, 3) << path.name;
        EXPECT_EQ(rows[1].count, 4) << path.name;
        EXPECT_EQ(rows[1].label, "none") << path.name;
        const std::vector<std::string> warnings = {
            "warning: " + path.source +
                ", row 1, column \"label\": the header has no column of this name; every row keeps the "
                "field's "
                "default",
            "warning: " + path.source +
                ", row 1, column 3 \"colour\": no field of the table has this name; the column is ignored",
        };
        // Comparing whole lists also fixes the order, missing columns before unknown ones, and
        // fails on any further log line.
        EXPECT_EQ(lines, warnings) << path.name;
    }
}

// Spreadsheet programs often begin a UTF-8 export with a byte-order mark: on every path the first
// column is still read by its name, and nothing is warned about.
TEST(ConfigTableColumns, AByteOrderMarkBeforeTheHeaderIsNoPartOfTheFirstColumnsName) {
    // The escape \xBF ends at the "i" of "id" only because that is no hexadecimal digit; a first
    // column name starting with a to f would need the literal split there.
    for (const LoadPath& path :
         LoadPaths("\xEF\xBB\xBFid\tcount\tweight\trare\tshape\tlabel\na\t3\nb\t4\n")) {
        std::vector<std::string> lines;
        std::vector<Item> rows = LoadLogged(path, lines);
        ASSERT_EQ(rows.size(), 2u) << path.name;
        EXPECT_EQ(rows[0].id, "a") << path.name;
        EXPECT_EQ(rows[1].count, 4) << path.name;
        EXPECT_EQ(lines, std::vector<std::string>{}) << path.name;
    }
}

TEST(ConfigTableValidation, MissingFileNamesThePath) {
    ItemTable table;
    table.SetTsvCachePath("config/no-such-table.tsv");
    try {
        table.Load();
        FAIL() << "loaded";
    } catch (const ConfigTableError& error) {
        // The error carries the path as set, so it can be read without taking the message apart.
        EXPECT_EQ(error.File(), "config/no-such-table.tsv");
        EXPECT_NE(std::string(error.what()).find("cannot be read"), std::string::npos);
    }
}

}  // namespace
}  // namespace Oxbrace
