#pragma once

#include "game/BonusLevel/BonusLevelConfigSO.h"
#include "game/BossMode/BossModeConfigSO.h"
#include "game/Achievement/AchievementConfigSO.h"
#include "game/Core/LevelConfigSO.h"
#include "game/DailyGift/DailyGiftConfigSO.h"
#include "game/Map/MapConfigSO.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/PVP/PVPNormalRankConfigSO.h"
#include "game/PVP/PVPPlayerNameConfigSO.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/PVP/PVPTopRankConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"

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
};

}  // namespace app
