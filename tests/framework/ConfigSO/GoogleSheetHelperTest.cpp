/*
 * Checks how a tab-separated sheet export becomes JSON text and typed rows, and what reaches the
 * cache files on the way. The first tests feed literal text to the parser, the converter and the
 * URL builder. The later ones run the whole import with a lambda in place of the web request, so
 * the answer passes through parsing, row conversion, the cache writes and the callback without a
 * network. Tests that touch files share a fixture that gives each of them its own temporary
 * directory.
 */
#include "framework/Helper/GoogleSheetHelper.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ConfigSO/ConfigTableError.h"

namespace Oxbrace {
namespace {

namespace fs = std::filesystem;

struct ConversionCase {
    const char* name;
    const char* tsv;
    const char* json;
};

// The conversion that both the import and the start-up load go through.
TEST(SheetConversion, TsvTextBecomesRowsOfStrings) {
    // The comparison is on exact text, so the order of members, the quoting and the absence of
    // spaces in the JSON are all pinned. A cell without text yields no member at all, which later
    // lets a row type keep its own default for that column.
    const ConversionCase cases[] = {
        {"empty cell adds no member", "id\tname\n3\t", R"([{"id":"3"}])"},
        {"numbers stay strings", "id\tlevel\nK1\t3", R"([{"id":"K1","level":"3"}])"},
        {"header alone", "id\tname", "[]"},
        {"header and final line break", "id\tname\n", "[]"},
        {"empty text", "", "[]"},
        {"mixed line ends", "id\r\n1\r2\n3\r\n", R"([{"id":"1"},{"id":"2"},{"id":"3"}])"},
        {"trailing line break adds no row", "id\tv\na\tb\n", R"([{"id":"a","v":"b"}])"},
        {"blank and tab-only lines are no rows", "id\tv\n\na\tb\n\t\n", R"([{"id":"a","v":"b"}])"},
        {"short row reads missing cells as empty", "id\tv\tw\na", R"([{"id":"a"}])"},
        {"cells past the header are dropped", "id\na\tb", R"([{"id":"a"}])"},
        {"unnamed column is ignored", "id\t\tv\na\tx\tb", R"([{"id":"a","v":"b"}])"},
        {"members in header order", "v\tid\nb\ta", R"([{"v":"b","id":"a"}])"},
        {"blanks inside a cell are kept", "id\tgrid\na\t,,K1,, ,,,, ,,,,",
         R"([{"id":"a","grid":",,K1,, ,,,, ,,,,"}])"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(c.tsv), c.json) << c.name;
    }
}

TEST(SheetConversion, RowsKeepTheirLineNumbers) {
    // The text splits into five lines: "id", blank, "a", blank, "b". A carriage return plus line
    // feed counts as one break, and blank lines give no row but still advance the count, so the
    // two rows report 3 and 5.
    SheetTable table = GoogleSheetHelper::ParseTSV("id\r\n\r\na\n\nb", "t.tsv");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[1].line, 5);
}

TEST(SheetConversion, DuplicateHeaderNameIsAnErrorNamingTheSecondColumn) {
    try {
        // Rows and columns in errors count from 1, with the header as row 1. The second "id" is in
        // column 3, and the message also points back to column 1, which had the name first.
        GoogleSheetHelper::ParseTSV("id\tname\tid\n1\tx\t", "config/t.tsv");
        FAIL() << "no error";
    } catch (const ConfigTableError& error) {
        EXPECT_EQ(error.File(), "config/t.tsv");
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.ColumnNumber(), 3);
        EXPECT_EQ(error.Column(), "id");
        EXPECT_STREQ(error.what(), "config/t.tsv, row 1, column 3 \"id\": column 1 has the same name");
    }
}

TEST(SheetConversion, ExportAddressInsertsTheIdsAsTheyAre) {
    // The space in "ab c" comes out as a space, not as %20, so a caller must pass ids that are
    // already fit for a URL.
    EXPECT_EQ(GoogleSheetHelper::BuildExportUrl("http://127.0.0.1:8000", "ab c", "12"),
              "http://127.0.0.1:8000/spreadsheets/d/ab c/export?gid=12&format=tsv");
}

// GoogleTest builds a new fixture object for each test, so no test sees files left by another one.
class SheetFiles : public testing::Test {
protected:
    SheetFiles() {
        std::string pattern = (fs::temp_directory_path() / "quillfen-sheet-XXXXXX").string();
        // mkdtemp replaces the X characters in place and needs a writable, zero-terminated array.
        // The range copied from the string leaves its terminator out, hence the extra push_back.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        _root = mkdtemp(buffer.data());
    }
    ~SheetFiles() override {
        // With an error code argument, a failed removal is reported in ec instead of being thrown
        // out of a destructor.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    // Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file
    // that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path _root;
};

TEST_F(SheetFiles, WriteReplacesTheWholeFileAndAnEmptyPathWritesNothing) {
    fs::path file = _root / "nested" / "t.tsv";
    // The directory "nested" does not exist yet, so the write has to create it. The first text is
    // longer than the second, so an overwrite that did not truncate would leave a tail behind
    // "short".
    GoogleSheetHelper::TryWriteTextToFile(file.string(), "a much longer first text");
    GoogleSheetHelper::TryWriteTextToFile(file.string(), "short");
    EXPECT_EQ(Read(file), "short");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    GoogleSheetHelper::TryWriteTextToFile("", "nothing");
    // The root holds one entry, the directory "nested", both before and after the call above.
    EXPECT_EQ(std::distance(fs::directory_iterator(_root), fs::directory_iterator()), 1);
}

struct Row {
    std::string id;
    // A default of 7 differs from zero and from the values in the sheets, so a 7 in a result shows
    // that the column was left unset.
    int level = 7;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
    }
};

TEST_F(SheetFiles, ImportWritesBothCachesAndHandsOverTheRows) {
    std::string asked;
    TextFetcher fetch = [&](const std::string& url) {
        asked = url;
        return WebText{200, "id\tlevel\na\t\nb\t2\n", "", "text/tab-separated-values"};
    };
    std::vector<Row> got;
    fs::path tsv = _root / "t.tsv";
    fs::path json = _root / "t.json";
    GoogleSheetHelper::GetConfig<Row>(
        fetch, "http://host", "S", "9", [&](std::vector<Row> rows) { got = std::move(rows); }, tsv.string(),
        json.string());

    EXPECT_EQ(asked, "http://host/spreadsheets/d/S/export?gid=9&format=tsv");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].level, 7);  // empty cell: the row type's own default
    EXPECT_EQ(got[1].level, 2);
    // The TSV cache keeps the downloaded text unchanged, while the JSON cache drops the empty
    // level of row "a" and keeps the 2 as a string.
    EXPECT_EQ(Read(tsv), "id\tlevel\na\t\nb\t2\n");
    EXPECT_EQ(Read(json), R"([{"id":"a"},{"id":"b","level":"2"}])");
}

TEST_F(SheetFiles, HeaderAloneGivesAnEmptyList) {
    TextFetcher fetch = [](const std::string&) { return WebText{200, "id\tlevel", "", ""}; };
    // Without this flag the test would also pass if the callback were never run, because the check
    // on the rows sits inside it.
    bool called = false;
    GoogleSheetHelper::GetConfig<Row>(
        fetch, "http://host", "S", "1",
        [&](std::vector<Row> rows) {
            called = true;
            EXPECT_TRUE(rows.empty());
        },
        "", "");
    EXPECT_TRUE(called);
}

// A failed download or a page that is not the table must not replace the cached table.
TEST_F(SheetFiles, FailedImportLeavesTheCacheAlone) {
    struct Case {
        const char* name;
        WebText answer;
        const char* message;
    };
    // The 404 answer carries a well-formed table, so the status has to be judged before the body.
    // The sign-in page arrives with status 200 and can be told apart just by its missing columns.
    // In the last case "ten" is no int, which shows that rows must be converted before the cache
    // is written.
    const Case cases[] = {
        {"not found", {404, "id\tlevel\nz\t1", "", "text/html"}, "HTTP 404"},
        {"no answer", {0, "", "Connection refused", ""}, "Connection refused"},
        {"sign-in page",
         {200, "<!DOCTYPE html><html>sign in</html>", "", "text/html"},
         "none of the table's columns (id, level)"},
        {"bad cell", {200, "id\tlevel\nz\tten", "", ""}, "row 2, column 2 \"level\""},
    };
    fs::path tsv = _root / "t.tsv";
    for (const auto& c : cases) {
        // Restored on each pass, so a case that damaged the file cannot affect the next one.
        GoogleSheetHelper::TryWriteTextToFile(tsv.string(), "old");
        TextFetcher fetch = [&](const std::string&) { return c.answer; };
        bool called = false;
        try {
            GoogleSheetHelper::GetConfig<Row>(
                fetch, "http://host", "S", "1", [&](std::vector<Row>) { called = true; }, tsv.string(), "");
            // ADD_FAILURE records the failure without leaving the function, so the remaining cases
            // still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
        EXPECT_FALSE(called) << c.name;
        EXPECT_EQ(Read(tsv), "old") << c.name;
    }
}

}  // namespace
}  // namespace Oxbrace
