/*
 * Runs the built sheet-import program as a child process and checks its exit code, its printed
 * messages and the files it leaves. Each test registers a sheet on the local server under the
 * target ExportTarget builds, calls Run, then compares the table in a scratch copy of the assets
 * byte for byte with what was served. Expected exit codes are 0 for an import, with or without
 * warnings, 1 for a failed one and 2 for wrong usage. The shipped assets are only read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Helper/GoogleSheetHelper.h"
#include "tests/sheet_import/LocalHttpServer.h"

namespace sheetimporttest {
namespace {

namespace fs = std::filesystem;

const fs::path TOOL = fs::path(QUILLFEN_BINARY_DIR) / "tools" / "sheet-import" / "sheet-import";
const fs::path SHIPPED = fs::path(QUILLFEN_SOURCE_DIR) / "assets" / "config";

// Binary mode keeps carriage returns and byte-order marks, so comparisons are exact. A file that
// cannot be opened reads as an empty string, which is why a caller that needs content checks for
// it.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The temporary stream is closed at the end of its statement, so the text is on disk before the
// tool starts.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The server looks answers up by the whole request target, so this must match the tool's request
// character for character, parameter order included; anything else gets a 404.
std::string ExportTarget(const std::string& sheetId, const std::string& gridId) {
    return "/spreadsheets/d/" + sheetId + "/export?gid=" + gridId + "&format=tsv";
}

// The tool run against a server of our own, importing into a scratch copy of the shipped assets folder.
class SheetImport : public testing::Test {
protected:
    void SetUp() override {
        // Skipping here returns before _root is set and keeps the test body from running; TearDown
        // still runs.
        if (!fs::exists(TOOL)) GTEST_SKIP() << "the sheet-import tool is not built at " << TOOL;
        ASSERT_TRUE(_server.Started());
        std::string pattern = (fs::temp_directory_path() / "quillfen-import-XXXXXX").string();
        // mkdtemp writes the final name into its argument, so it gets a mutable, null-terminated
        // copy of the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        _root = buffer.data();
        // Copies the whole assets folder, not just config, because the tool is pointed at an
        // assets root.
        fs::copy(SHIPPED.parent_path(), _root / "assets", fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        // The empty check covers a skipped or failed SetUp, and the error_code overload keeps a
        // failed clean-up from throwing.
        if (!_root.empty()) fs::remove_all(_root, ec);
    }

    // The tool's exit code; its output lands in _output.
    int Run(const std::string& table, const std::string& gridId, const std::string& extra = "") {
        // The same file is overwritten by each run, so _output holds the last run's text only,
        // standard error included.
        fs::path out = _root / "out.txt";
        // table, gridId and extra go to the shell unquoted: a caller can pass several options in
        // extra, but must quote any value that is empty or has spaces.
        std::string command = "'" + TOOL.string() + "' " + table + " --sheet-id SHEET --grid-id " + gridId +
                              " --base-url " + _server.BaseUrl() + " --assets '" +
                              (_root / "assets").string() + "' " + extra + " > '" + out.string() + "' 2>&1";
        int status = std::system(command.c_str());
        _output = Read(out);
        // std::system returns a wait status, not an exit code; -1 stands for a command that did
        // not exit normally and matches no expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path Table(const std::string& name) const { return _root / "assets" / "config" / name; }

    LocalHttpServer _server;
    fs::path _root;
    std::string _output;
};

TEST_F(SheetImport, WritesTheTableAndItsJsonCache) {
    std::string units = Read(SHIPPED / "units.tsv");
    // The edit makes the served sheet differ from the copy already in the scratch folder, so the
    // equality below proves that the tool wrote it.
    units.replace(units.find("Recruit"), 7, "Squire");
    _server.SetAnswer(ExportTarget("SHEET", "7"), {200, "text/tab-separated-values", units});
    fs::path json = _root / "cache" / "units.json";

    ASSERT_EQ(Run("units", "7", "--json-cache '" + json.string() + "'"), 0) << _output;
    EXPECT_EQ(_server.Requests(), std::vector<std::string>{ExportTarget("SHEET", "7")});
    EXPECT_EQ(Read(Table("units.tsv")), units);
    // The expected cache comes from the game's own converter, so the tool's JSON has to agree with
    // it exactly.
    EXPECT_EQ(Read(json), Oxbrace::GoogleSheetHelper::ConvertTSVTextToJsonListObject(units));
    EXPECT_NE(_output.find("20 rows"), std::string::npos) << _output;

    // Levels are checked against the unit table just imported.
    std::string levels = "id\tenemyGridStr\tstatScale\tisBoss\r\n1\t,,K1,, ,,,, ,,V1,,\t1\tFALSE\r\n";
    _server.SetAnswer(ExportTarget("SHEET", "8"), {200, "text/tab-separated-values", levels});
    ASSERT_EQ(Run("levels", "8"), 0) << _output;
    // The sheet was served with CRLF line ends, and they must survive in the written table.
    EXPECT_EQ(Read(Table("levels.tsv")), levels);
}

// Every table the game reads from assets/config is imported by its file's name, checked against the other
// tables already there.
TEST_F(SheetImport, EveryTableOfTheGameImportsByItsName) {
    const char* const names[] = {
        "units", "levels", "achievements",  "daily_gifts",      "bosses",           "bonus_levels", "maps",
        "gacha", "skills", "pvp_top_ranks", "pvp_normal_ranks", "pvp_player_names", "pvp_rewards"};
    int grid = 100;
    for (const std::string name : names) {
        // Grid ids run from 101 to 113, one for each name, so no table can be given another's
        // answer.
        const std::string gridId = std::to_string(++grid);
        const std::string sheet = Read(SHIPPED / (name + ".tsv"));
        ASSERT_FALSE(sheet.empty()) << name;
        _server.SetAnswer(ExportTarget("SHEET", gridId), {200, "text/tab-separated-values", sheet});
        // Spoils the scratch copy first; otherwise a tool that wrote nothing would pass, as the
        // served sheet equals the shipped one. A successful import restores the table for the
        // checks of those after it.
        Write(Table(name + ".tsv"), "to be replaced");

        EXPECT_EQ(Run(name, gridId), 0) << name << ": " << _output;
        EXPECT_NE(_output.find("wrote "), std::string::npos) << name << ": " << _output;
        EXPECT_EQ(Read(Table(name + ".tsv")), sheet) << name;
    }
}

// Spreadsheet exports often begin with a UTF-8 byte-order mark; the table imports as it would without.
TEST_F(SheetImport, ASheetThatBeginsWithAByteOrderMarkImports) {
    // The last hex escape ends at the i of id, which is not a hex digit, so the mark and the
    // column name can share one literal.
    const std::string levels =
        "\xEF\xBB\xBFid\tenemyGridStr\tstatScale\tisBoss\n1\t,,K1,, ,,,, ,,V1,,\t1\tFALSE\n";
    _server.SetAnswer(ExportTarget("SHEET", "10"), {200, "text/tab-separated-values", levels});

    ASSERT_EQ(Run("levels", "10"), 0) << _output;
    // A mark left stuck to the first name would make id both missing and unknown, and each of
    // those is reported as a warning.
    EXPECT_EQ(_output.find("warning"), std::string::npos) << _output;
    EXPECT_NE(_output.find("1 rows"), std::string::npos) << _output;
}

// A sheet that lacks a column or has one too many is imported with a warning for each; its rows keep
// the missing field's default.
TEST_F(SheetImport, AMissingOrUnknownColumnIsAWarningNotAFailure) {
    const std::string levels =
        "id\tenemyGridStr\tstatScale\tnotes\n1\t,,K1,, ,,,, ,,V1,,\t1\teasy\n2\t,,K2,, ,,,, ,,V1,,\t1.2\t\n";
    _server.SetAnswer(ExportTarget("SHEET", "9"), {200, "text/tab-separated-values", levels});

    ASSERT_EQ(Run("levels", "9"), 0) << _output;
    // The file keeps the sheet as served, so the ignored notes column is still in it.
    EXPECT_EQ(Read(Table("levels.tsv")), levels);
    EXPECT_NE(_output.find("warning: " + _server.BaseUrl() + ExportTarget("SHEET", "9") +
                           ", row 1, column \"isBoss\": the header has no column of this name"),
              std::string::npos)
        << _output;
    EXPECT_NE(_output.find("column 4 \"notes\": no field of the table has this name; the column is ignored"),
              std::string::npos)
        << _output;
}

// Each case fails at a different check, and the table's bytes must be the same before and after.
TEST_F(SheetImport, FailedImportLeavesTheTableUntouched) {
    struct Case {
        const char* name;
        const char* table;
        const char* gridId;
        LocalHttpServer::Answer answer;
        const char* message;
    };
    // The sign-in page comes with status 200, so only its header can give it away, while the 500
    // answer has a valid header, so only its status can. Rows in messages count the header as row
    // 1, which puts K99, in the second data row, at row 3. Grid cells count from 0: in ",,K99,,"
    // two empty cells come before it, hence cell 2.
    const Case cases[] = {
        {"not found", "units", "404", {404, "text/html", "<html>gone</html>"}, "HTTP 404"},
        {"sign-in page",
         "units",
         "1",
         {200, "text/html", "<!DOCTYPE html>\n<html>Sign in</html>\n"},
         "the header names none of the table's columns"},
        {"server error",
         "levels",
         "2",
         {500, "text/plain", "id\tenemyGridStr\tstatScale\tisBoss\n"},
         "HTTP 500"},
        {"unknown unit",
         "levels",
         "3",
         {200, "text/tab-separated-values",
          "id\tenemyGridStr\tstatScale\tisBoss\n1\t,,K1,, ,,,, ,,,,\t1\tFALSE\n2\t,,K99,, ,,,, "
          ",,,,\t1\tFALSE\n"},
         "row 3, column 2 \"enemyGridStr\": cell 2 names \"K99\""},
        {"wrong cell type",
         "units",
         "4",
         {200, "text/tab-separated-values",
          Read(SHIPPED / "units.tsv").replace(Read(SHIPPED / "units.tsv").find("\t120\t"), 5, "\tmany\t")},
         "row 2, column 5 \"hp\": \"many\" is not a whole number"},
    };
    for (const auto& c : cases) {
        _server.SetAnswer(ExportTarget("SHEET", c.gridId), c.answer);
        std::string file = std::string(c.table) + ".tsv";
        std::string before = Read(Table(file));
        EXPECT_EQ(Run(c.table, c.gridId), 1) << c.name << ": " << _output;
        EXPECT_NE(_output.find(c.message), std::string::npos) << c.name << ": " << _output;
        EXPECT_EQ(Read(Table(file)), before) << c.name;
    }
    // A failed units import must not leave its temporary file beside the table either.
    EXPECT_FALSE(fs::exists(Table("units.tsv.tmp")));
}

TEST_F(SheetImport, UsageErrorsSayWhatIsMissing) {
    // The shell turns the quoted pair into an empty argument, so the option is present but has no
    // value.
    EXPECT_EQ(Run("units", "''"), 2);
    EXPECT_NE(_output.find("--grid-id is required"), std::string::npos) << _output;
    EXPECT_EQ(Run("heroes", "1"), 2);
    EXPECT_NE(_output.find("unknown table \"heroes\""), std::string::npos) << _output;
    EXPECT_NE(_output.find("one of units, levels,"), std::string::npos) << _output;
}

TEST_F(SheetImport, HelpPrintsTheUsageAndSucceeds) {
    for (const char* help : {"--help", "-h"}) {
        fs::path out = _root / "help.txt";
        // Built by hand because Run adds a table and options, and help has to work without them.
        const std::string command = "'" + TOOL.string() + "' " + help + " > '" + out.string() + "' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << help;
        EXPECT_EQ(WEXITSTATUS(status), 0) << help;
        // Searching backwards from position 0 can match only at the start, so the usage must be
        // the first thing printed.
        EXPECT_EQ(Read(out).rfind("usage: sheet-import TABLE", 0), 0u) << help << ": " << Read(out);
        EXPECT_NE(Read(out).find("pvp_rewards"), std::string::npos) << "the tables are listed: " << Read(out);
    }
}

}  // namespace
}  // namespace sheetimporttest
