// sheet-import: downloads one sheet of the game's spreadsheet and, when it is a valid table, writes it
// as the table's tab-separated file under assets/config (and the JSON cache when asked).
//
//   sheet-import units|levels --sheet-id ID --grid-id ID [--base-url URL] [--assets DIR] [--json-cache FILE]
//   sheet-import --help
//
// Nothing is written unless the download answered 200 and every row of the text passed the same
// checks the game runs at start-up; the levels are checked against the unit table already in DIR.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/Assets.h"
#include "framework/Helper/GoogleSheetHelper.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "tools/sheet-import/CurlTextFetcher.h"

namespace {

constexpr int EXIT_IMPORT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE =
    "usage: sheet-import units|levels --sheet-id ID --grid-id ID [--base-url URL] [--assets DIR] "
    "[--json-cache FILE]\n"
    "  --base-url    the spreadsheet service (default $QUILLFEN_SHEET_BASE_URL, else "
    "https://docs.google.com)\n"
    "  --assets      the assets folder to write into (default the game's)\n"
    "  --json-cache  also write the rows as JSON to this file\n";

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
    if (options.table != "units" && options.table != "levels") {
        problem = options.table.empty() ? "no table given" : "unknown table \"" + options.table + "\"";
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

std::string Value(Options& options, const std::string& name, const std::string& fallback) {
    auto found = options.values.find(name);
    return found == options.values.end() || found->second.empty() ? fallback : found->second;
}

template <class Table>
void Import(Table& table, Options& options, const SheetImport::CurlTextFetcher& fetcher) {
    table.SetSheetId(options.values["--sheet-id"]);
    table.SetGridId(options.values["--grid-id"]);
    std::string jsonCache = Value(options, "--json-cache", "");
    if (!jsonCache.empty()) table.SetJsonCachePath(std::filesystem::absolute(jsonCache).string());

    const char* envBase = std::getenv("QUILLFEN_SHEET_BASE_URL");
    std::string base = Value(options, "--base-url",
                             envBase && *envBase ? envBase : Oxbrace::GoogleSheetHelper::DEFAULT_BASE_URL);
    table.Import([&](const std::string& url) { return fetcher.Fetch(url); }, base);
    std::cout << "sheet-import: wrote " << engine::Assets::PathOf(table.TsvCachePath()) << " ("
              << table.Datas().size() << " rows)";
    if (!jsonCache.empty()) std::cout << " and " << table.JsonCachePath();
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << USAGE;
            return EXIT_SUCCESS;
        }
    }
    Options options;
    std::string problem;
    if (!Parse(argc, argv, options, problem)) {
        std::cerr << "sheet-import: " << problem << "\n" << USAGE;
        return EXIT_USAGE;
    }
    std::string assets = Value(options, "--assets", "");
    if (!assets.empty()) engine::Assets::SetRoot(std::filesystem::absolute(assets).string());

    try {
        SheetImport::CurlTextFetcher fetcher;
        Quillfen::UnitConfigSO units;
        if (options.table == "units") {
            Import(units, options, fetcher);
        } else {
            units.Load();
            Quillfen::LevelConfigSO levels;
            levels.SetUnitConfigSO(&units);
            Import(levels, options, fetcher);
        }
    } catch (const std::exception& error) {
        std::cerr << "sheet-import: " << error.what() << "\n";
        return EXIT_IMPORT_FAILED;
    }
    return EXIT_SUCCESS;
}
