// Time to save and to load the whole save file with all fourteen records filled as a long game
// would fill them.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "framework/Save/ISaveable.h"
#include "framework/Save/SaveManager.h"
#include "game/Main/MainManager.h"

namespace {

// A record whose text has the size and shape of a well-played profile's.
class FilledRecord : public Oxbrace::ISaveable {
public:
    FilledRecord(std::string key, std::string text) : _key(std::move(key)), _text(std::move(text)) {}
    std::string SaveKey() const override { return _key; }
    // Always reports a change, and SetDataChanged ignores its argument, so saving cannot turn the
    // record into an unchanged one.
    bool DataChanged() const override { return true; }
    void SetDataChanged(bool) override {}
    std::string GetData() const override { return _text; }
    // Kept apart from _text, so a load does not alter what the next save writes.
    void SetData(const std::string& data) override { _loaded = data; }

private:
    std::string _key, _text, _loaded;
};

// The index alters only curLevel: index 3 gives 43. The records are therefore nearly equal in
// size.
std::string RealisticText(int index) {
    // Grids of 15 cells, lists of ids, counters and dates, as the managers keep them.
    std::string text =
        "{\"curLevel\":" + std::to_string(40 + index) + ",\"coin\":123456,\"displayName\":\"Player\"";
    text +=
        ",\"playerGrid\":{\"_keyValues\":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14],\"_keys\":[0,1,2,3,4,5,6,7,8,9,"
        "10,11,12,13,14],"
        "\"_values\":[\"K7\",\"K7\",\"V6\",\"V6\",\"K5\",\"\",\"V5\",\"K4\",\"\",\"\",\"V3\",\"\",\"K1\","
        "\"\",\"V1\"]}";
    text += ",\"unlocked\":[";
    // Adds twenty ids in pairs, K1 and V1 up to K10 and V10, with a comma before each pair but the
    // first.
    for (int i = 1; i <= 10; ++i)
        text +=
            std::string(i > 1 ? "," : "") + "\"K" + std::to_string(i) + "\",\"V" + std::to_string(i) + "\"";
    text += "],\"claimed\":[";
    for (int i = 0; i < 60; ++i) text += std::string(i ? "," : "") + std::to_string(i);
    text += "],\"lastDay\":739250,\"history\":\"2026-12-26 08:00:00\"}";
    return text;
}

// Sets up a save manager with one filled record for each entry of SAVED_RECORDS, and leaves a
// written save file behind for the benchmarks to work on.
struct SaveFixture {
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillfen_save_bench_" + std::to_string(getpid()));
    engine::World world;
    Oxbrace::SaveManager* manager;
    std::vector<std::unique_ptr<FilledRecord>> records;
    SaveFixture() {
        engine::Time::Reset();
        // The path and identifier are set before the manager exists, so it cannot start out with
        // other values.
        engine::Device::SetPersistentDataPath(folder.string());
        engine::Device::SetUniqueIdentifier("bench-device-identifier");
        manager = &engine::GameObject::Create("Save").AddComponent<Oxbrace::SaveManager>();
        int i = 0;
        for (const auto& saved : Quillfen::MainManager::SAVED_RECORDS) {
            // Each record has its own heap allocation, so its address stays the same when the
            // vector grows and the reference given to the registry stays valid.
            records.push_back(std::make_unique<FilledRecord>(saved.saveKey, RealisticText(i++)));
            Oxbrace::SaveManager::RegisterSaveData(*records.back());
        }
        // Loading needs a file to read, and this first save provides it.
        manager->Save(true);
    }
    ~SaveFixture() {
        // The destructor body runs before the members are destroyed, so the registry is cleared
        // while the records still exist.
        Oxbrace::SaveManager::ClearRegistry();
        std::filesystem::remove_all(folder);
    }
};

void BM_SaveWholeFile(benchmark::State& state) {
    SaveFixture f;
    for (auto _ : state) benchmark::DoNotOptimize(f.manager->Save(true));
    // Read after the timed loop, while the fixture still holds the folder; its destructor deletes
    // it.
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(f.folder / "Save" / Oxbrace::SaveManager::SAVE_NAME));
}
BENCHMARK(BM_SaveWholeFile)->Unit(benchmark::kMicrosecond);

void BM_LoadWholeFile(benchmark::State& state) {
    SaveFixture f;
    // Nothing saves between iterations, so each load meets the file the fixture wrote.
    for (auto _ : state) f.manager->Load(true);
}
BENCHMARK(BM_LoadWholeFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
