#include "app/GameAssets.h"

#include <memory>
#include <type_traits>

namespace app {

namespace {
std::unique_ptr<GameAssets>& Slot() {
    static std::unique_ptr<GameAssets> assets;
    return assets;
}

// The tables a table is checked against are its own neighbours, already loaded by the list's order.
struct LoadedTables {
    GameAssets& assets;
    const Quillfen::UnitConfigSO& Units() const { return assets.units; }
    const Quillfen::MapConfigSO& Maps() const { return assets.maps; }
    const Quillfen::LevelConfigSO& Levels() const { return assets.levels; }
};

}  // namespace

GameAssets& GameAssets::Load() {
    auto assets = std::make_unique<GameAssets>();
    LoadedTables sources{*assets};
    assets->ForEachTable([&sources](auto& table) {
        Wire(table, sources);
        table.Load();
        if constexpr (std::is_same_v<std::decay_t<decltype(table)>, Quillfen::UnitConfigSO>) table.Init();
    });
    Slot() = std::move(assets);
    return *Slot();
}

GameAssets& GameAssets::Get() {
    if (!Slot()) return Load();
    return *Slot();
}

}  // namespace app
