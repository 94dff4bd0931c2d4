#pragma once

#include "engine/core/GameObject.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIManager.h"
#include "game/Achievement/AchievementManager.h"
#include "game/BonusLevel/BonusLevelManager.h"
#include "game/BossMode/BossModeManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/PlayerController.h"
#include "game/Core/TutorialManager.h"
#include "game/DailyGift/DailyGiftManager.h"
#include "game/Main/GameAds.h"
#include "game/Main/GameAnalytics.h"
#include "game/Main/MainManager.h"
#include "game/Map/MapManager.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "game/PVP/PVPManager.h"
#include "game/Shop/ShopManager.h"
#include "game/Skill/SkillManager.h"
#include "game/Skill/SkillsOfferHandler.h"

namespace Quillfen::testing_main {

// Scene "Main" holds its managers for the whole run, and scene "Game" its own while a game is on; game
// code reaches them whenever it needs them. A test world builds the ones under test itself, and these
// add the rest, each on an object of its own named after it, and only those the world has none of. Call
// them once the test's own managers are awake.
namespace detail {
template <class TManager>
TManager* AddIfMissing(const char* name) {
    if (TManager::IsSingletonAlive()) return nullptr;
    return &engine::GameObject::Create(name).AddComponent<TManager>();
}
}  // namespace detail

// The managers of scene "Main", holding their records as constructed (no text handed over) and no
// tables, except that the tutorial is done: the player is past it, as the features under test expect.
// The start-up manager is switched off: its routine is the whole game's.
inline void CompleteMainScene() {
    if (MainManager* main = detail::AddIfMissing<MainManager>("MainManager")) main->SetEnabled(false);
    detail::AddIfMissing<Oxbrace::UIManager>("UIRoot");
    detail::AddIfMissing<Oxbrace::SoundManager>("SoundManager");
    detail::AddIfMissing<GameAnalytics>("GameAnalytics");
    detail::AddIfMissing<GameAds>("GameAds");
    if (TutorialManager* tutorial = detail::AddIfMissing<TutorialManager>("TutorialManager"))
        tutorial->SetTutorialStep(ETutorialStep::Completed);
    detail::AddIfMissing<BossModeManager>("BossModeManager");
    detail::AddIfMissing<BonusLevelManager>("BonusLevelManager");
    detail::AddIfMissing<DailyGiftManager>("DailyGiftManager");
    detail::AddIfMissing<AchievementManager>("AchievementManager");
    detail::AddIfMissing<MapManager>("MapManager");
    detail::AddIfMissing<ShopManager>("ShopManager");
    detail::AddIfMissing<PVPManager>("PVPManager");
    detail::AddIfMissing<SkillManager>("SkillManager");
}

// The managers of scene "Game", idle: a game manager at Home that spawns no army, the battle manager,
// and a board controller, bubble offers and skills offer that do not run (no boards, no battle).
inline void CompleteGameScene() {
    if (GameManager* game = detail::AddIfMissing<GameManager>("GameManager")) game->SetEnabled(false);
    detail::AddIfMissing<BattleManager>("BattleManager");
    if (PlayerController* controller = detail::AddIfMissing<PlayerController>("PlayerController"))
        controller->SetEnabled(false);
    if (auto* offers = detail::AddIfMissing<UnitBubbleOfferManager>("UnitBubbleOfferManager"))
        offers->SetEnabled(false);
    if (auto* skillsOffer = detail::AddIfMissing<SkillsOfferHandler>("SkillsOfferHandler"))
        skillsOffer->SetEnabled(false);
}

}  // namespace Quillfen::testing_main
