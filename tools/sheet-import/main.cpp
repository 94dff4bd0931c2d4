// sheet-import: downloads one sheet of the game's spreadsheet and, when it is a valid table, writes it
// as the table's tab-separated file under assets/config (and the JSON cache when asked).
//
//   sheet-import TABLE --sheet-id ID --grid-id ID [--base-url URL] [--assets DIR] [--json-cache FILE]
//   sheet-import --help
//
// TABLE is the name of the table's file under assets/config without ".tsv" (units, levels, skills, ...).
// Nothing is written unless the download answered 200 and every row of the text passed the same
// checks the game runs at start-up; a table that names units, maps or levels is checked against those
// tables as they already are in DIR.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameAssets.h"
#include "engine/platform/Assets.h"
#include "framework/Helper/GoogleSheetHelper.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Map/MapConfigSO.h"
#include "tools/sheet-import/CurlTextFetcher.h"

namespace {

// Scripts can tell a failed download or rejected table (1) from a bad command line (2).
constexpr int EXIT_IMPORT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: sheet-import TABLE --sheet-id ID --grid-id ID [--base-url URL] [--assets DIR] "
    "[--json-cache FILE]\n"
    "  --base-url    the spreadsheet service (default $QUILLFEN_SHEET_BASE_URL, else "
    "https://docs.google.com)\n"
    "  --assets      the assets folder to write into (default the game's)\n"
    "  --json-cache  also write the rows as JSON to this file\n";

// The values are keyed by the switch with its dashes, such as "--grid-id"; a repeated switch keeps
// its last value.
struct Options {
    std::string table;
    std::map<std::string, std::string> values;
};

bool Parse(int argc, char** argv, Options& options, std::string& problem) {
    static const char* const KNOWN[] = {"--sheet-id", "--grid-id", "--base-url", "--assets", "--json-cache"};
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            if (!options.table.empty()) {
                problem = "more than one table given";
                return false;
            }
            options.table = arg;
            continue;
        }
        bool known = false;
        for (const char* name : KNOWN) known = known || arg == name;
        if (!known) {
            problem = "unknown switch " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc) {
            problem = std::string(arg) + " needs a value";
            return false;
        }
        options.values[std::string(arg)] = argv[++i];
    }
    if (options.table.empty()) {
        problem = "no table given";
        return false;
    }
    for (const char* required : {"--sheet-id", "--grid-id"}) {
        if (options.values[required].empty()) {
            problem = std::string(required) + " is required";
            return false;
        }
    }
    return true;
}

// An empty value counts as not given, so --assets "" gives the fallback just as leaving the switch
// out does.
std::string Value(Options& options, const std::string& name, const std::string& fallback) {
    auto found = options.values.find(name);
    return found == options.values.end() || found->second.empty() ? fallback : found->second;
}

// One import run: the switches, the download, and the tables the imported one is checked against, each
// read from the assets folder the first time a table needs it.
class Importer {
public:
    Importer(Options& options, const SheetImport::CurlTextFetcher& fetcher)
        : _options(options), _fetcher(fetcher) {}

    template <class Table>
    void Import(Table& table) {
        table.SetSheetId(_options.values["--sheet-id"]);
        table.SetGridId(_options.values["--grid-id"]);
        std::string jsonCache = Value(_options, "--json-cache", "");
        if (!jsonCache.empty()) table.SetJsonCachePath(std::filesystem::absolute(jsonCache).string());

        const char* envBase = std::getenv("QUILLFEN_SHEET_BASE_URL");
        std::string base =
            Value(_options, "--base-url",
                  envBase && *envBase ? envBase : Oxbrace::GoogleSheetHelper::DEFAULT_BASE_URL);
        table.Import([&](const std::string& url) { return _fetcher.Fetch(url); }, base);
        std::cout << "sheet-import: wrote " << engine::Assets::PathOf(table.TsvCachePath()) << " ("
                  << table.Datas().size() << " rows)";
        if (!jsonCache.empty()) std::cout << " and " << table.JsonCachePath();
        std::cout << "\n";
    }

    const Quillfen::UnitConfigSO& Units() {
        if (!_units.IsInit()) {
            _units.Load();
            _units.Init();
        }
        return _units;
    }
    const Quillfen::MapConfigSO& Maps() {
        if (_maps.Datas().empty()) _maps.Load();
        return _maps;
    }
    const Quillfen::LevelConfigSO& Levels() {
        if (_levels.Datas().empty()) {
            _levels.SetUnitConfigSO(&Units());
            _levels.Load();
        }
        return _levels;
    }

private:
    Options& _options;
    const SheetImport::CurlTextFetcher& _fetcher;
    Quillfen::UnitConfigSO _units;
    Quillfen::MapConfigSO _maps;
    Quillfen::LevelConfigSO _levels;
};

// The name of a table is its file's name under assets/config without ".tsv".
std::string NameOf(std::string_view tsvPath) {
    std::string_view name = tsvPath.substr(tsvPath.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind(".tsv")));
}

// Runs `run` on an empty table of that name and returns true; false when the game has no such table.
template <class Run>
bool WithTable(const std::string& name, Run run) {
    app::GameAssets tables;  // empty: only the table asked for is filled
    bool found = false;
    tables.ForEachTable([&](auto& table) {
        if (found || NameOf(table.TSV_PATH) != name) return;
        found = true;
        run(table);
    });
    return found;
}

std::string TableNames() {
    std::string names;
    app::GameAssets tables;
    tables.ForEachTable(
        [&names](auto& table) { names += (names.empty() ? "" : ", ") + NameOf(table.TSV_PATH); });
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << USAGE << "  TABLE         one of " << TableNames() << "\n";
            return EXIT_SUCCESS;
        }
    }
    Options options;
    std::string problem;
    bool known = false;
    if (Parse(argc, argv, options, problem)) {
        known = WithTable(options.table, [](auto&) {});
        if (!known) problem = "unknown table \"" + options.table + "\"";
    }
    if (!known) {
        std::cerr << "sheet-import: " << problem << "\n"
                  << USAGE << "  TABLE         one of " << TableNames() << "\n";
        return EXIT_USAGE;
    }
    std::string assets = Value(options, "--assets", "");
    if (!assets.empty()) engine::Assets::SetRoot(std::filesystem::absolute(assets).string());

    try {
        SheetImport::CurlTextFetcher fetcher;
        Importer importer(options, fetcher);
        WithTable(options.table, [&importer](auto& table) {
            app::GameAssets::Wire(table, importer);
            importer.Import(table);
        });
    } catch (const std::exception& error) {
        std::cerr << "sheet-import: " << error.what() << "\n";
        return EXIT_IMPORT_FAILED;
    }
    return EXIT_SUCCESS;
}
