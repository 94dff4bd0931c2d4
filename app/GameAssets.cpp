#include "app/GameAssets.h"

#include <memory>

namespace app {

namespace {
std::unique_ptr<GameAssets>& Slot() {
    static std::unique_ptr<GameAssets> assets;
    return assets;
}
}  // namespace

GameAssets& GameAssets::Load() {
    auto assets = std::make_unique<GameAssets>();
    assets->units.Load();
    assets->units.Init();
    assets->levels.SetUnitConfigSO(&assets->units);
    assets->levels.Load();
    Slot() = std::move(assets);
    return *Slot();
}

GameAssets& GameAssets::Get() {
    if (!Slot()) return Load();
    return *Slot();
}

}  // namespace app
