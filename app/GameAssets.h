#pragma once

#include <type_traits>

#include "game/Achievement/AchievementConfigSO.h"
#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/Map/MapConfigSO.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/PVP/PVPNormalRankConfigSO.h"
#include "game/PVP/PVPPlayerNameConfigSO.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/PVP/PVPTopRankConfigSO.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillTemplates.h"

namespace app {

// The configuration tables the editor would hold as assets, loaded once from assets/config.
struct GameAssets {
    Quillfen::UnitConfigSO units;
    Quillfen::LevelConfigSO levels;
    Quillfen::AchievementConfigSO achievements;
    Quillfen::DailyGiftConfigSO dailyGifts;
    Quillfen::BossModeConfigSO bosses;
    Quillfen::BonusLevelConfigSO bonusLevels;
    Quillfen::MapConfigSO maps;
    Quillfen::GachaConfigSO gacha;
    Quillfen::SkillConfigSO skills;
    Quillfen::PVPTopRankConfigSO pvpTopRanks;
    Quillfen::PVPNormalRankConfigSO pvpNormalRanks;
    Quillfen::PVPPlayerNameConfigSO pvpPlayerNames;
    Quillfen::PVPRewardConfigSO pvpRewards;

    // Throws the table's error (file, row, column, fault) when a table does not load.
    static GameAssets& Load();
    static GameAssets& Get();

    // Calls visit on every table, in the order they load: a table comes after those its rows are
    // checked against. The game's start-up and the sheet importer both go through this list.
    template <class Visit>
    void ForEachTable(Visit&& visit) {
        visit(units);
        visit(levels);
        visit(achievements);
        visit(dailyGifts);
        visit(bosses);
        visit(bonusLevels);
        visit(maps);
        visit(gacha);
        visit(skills);
        visit(pvpTopRanks);
        visit(pvpNormalRanks);
        visit(pvpPlayerNames);
        visit(pvpRewards);
    }

    // Before `table` loads: hands it the tables its rows are checked against, every one it takes,
    // from `sources` (Units(), Maps(), Levels()). A skill row names its logic template, which the
    // game's code registers, and the table refuses a row whose template is not there.
    template <class Table, class Sources>
    static void Wire(Table& table, Sources& sources) {
        if constexpr (requires { table.SetUnitConfigSO(&sources.Units()); })
            table.SetUnitConfigSO(&sources.Units());
        if constexpr (requires { table.SetMapConfigSO(&sources.Maps()); })
            table.SetMapConfigSO(&sources.Maps());
        if constexpr (requires { table.SetLevelConfigSO(&sources.Levels()); })
            table.SetLevelConfigSO(&sources.Levels());
        if constexpr (std::is_same_v<Table, Quillfen::SkillConfigSO>) Quillfen::SkillTemplates::Register();
    }
};

}  // namespace app
