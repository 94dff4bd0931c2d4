#include "app/GameAssets.h"

#include <memory>

#include "app/SkillTemplates.h"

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
    assets->achievements.SetUnitConfigSO(&assets->units);
    assets->achievements.Load();
    assets->dailyGifts.SetUnitConfigSO(&assets->units);
    assets->dailyGifts.Load();
    assets->bosses.SetUnitConfigSO(&assets->units);
    assets->bosses.Load();
    assets->bonusLevels.SetUnitConfigSO(&assets->units);
    assets->bonusLevels.Load();
    assets->maps.Load();
    assets->gacha.SetUnitConfigSO(&assets->units);
    assets->gacha.Load();
    // The skill table names its logic templates and refuses a row whose template is not there.
    SkillTemplates::Register();
    assets->skills.Load();
    assets->pvpTopRanks.SetUnitConfigSO(&assets->units);
    assets->pvpTopRanks.Load();
    assets->pvpNormalRanks.SetLevelConfigSO(&assets->levels);
    assets->pvpNormalRanks.Load();
    assets->pvpPlayerNames.Load();
    assets->pvpRewards.SetUnitConfigSO(&assets->units);
    assets->pvpRewards.SetMapConfigSO(&assets->maps);
    assets->pvpRewards.Load();
    Slot() = std::move(assets);
    return *Slot();
}

GameAssets& GameAssets::Get() {
    if (!Slot()) return Load();
    return *Slot();
}

}  // namespace app
