#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/GridData.h"
#include "game/Core/PlayerController.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "tests/e2e/GamePlayer.h"

namespace {

using Quillfen::EGameState;

const std::string MENU = "UIRoot/Menu/GameMenu/buttonGroup";
const std::string OFFER_BUTTON = "BattleCanvas/skillsOfferButton";
const std::string OFFER_POPUP = "UIRoot/Popup/SkillsOfferPopup";

// Every unit of both sides where it stands and with the hit points it has.
struct Field {
    std::map<Quillfen::BaseUnit*, std::pair<engine::Vec3, int>> units;
    bool operator==(const Field&) const = default;
};
Field FieldNow() {
    Field field;
    for (const Quillfen::Grid* grid :
         {Quillfen::GameManager::I()->playerGrid.Get(), Quillfen::GameManager::I()->enemyGrid.Get()})
        for (const engine::Ref<Quillfen::BaseUnit>& unit : grid->GetAllUnits())
            if (unit) field.units[unit.Get()] = {unit->transform().Position(), unit->Hp.Value()};
    return field;
}

// Maps each living enemy to its current health, leaving out null slots, empty slots and dead
// units. The keys are plain pointers that own nothing, so the map is only of use while those units
// exist.
std::map<Quillfen::BaseUnit*, int> LivingEnemies() {
    std::map<Quillfen::BaseUnit*, int> hp;
    for (const auto& slot : Quillfen::GameManager::I()->enemyGrid->Slots())
        if (Quillfen::BaseUnit* unit = slot ? slot->Unit() : nullptr; unit && !unit->IsDead())
            hp[unit] = unit->Hp.Value();
    return hp;
}

// From the fifth level on, a battle offers the skills some seconds in: the bouncing button opens the
// offer, which holds the fight still while it is open and lets it go on when closed; its ad runs every
// skill on the enemy army, locked ones included, and the fight goes on.
TEST(SkillsE2E, TheSkillsOfferButtonRunsEverySkillOnTheEnemyArmyAfterAnAd) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    auto& ui = *Oxbrace::UIManager::I();
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(MENU + "/startButton"); }, 600));
    player.Frames(120);
    for (Oxbrace::BaseUIView* view : ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup))
        view->CloseSelf(false);
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsPopupShown(); }, 600));

    Quillfen::UserData::I()->SetCurLevel(4);
    for (const auto& row : Quillfen::SkillManager::I()->GetSkillConfigSO()->SkillDatas())
        EXPECT_FALSE(Quillfen::SkillManager::I()->IsSkillUnlocked(row.id));
    // Two even sides that take their time.
    const auto& units = *Quillfen::MainManager::I()->unitConfigSO;
    auto enemies = Quillfen::GridData::Create(units, "K6,K6,K6,, ,,,, ,,,,");
    ASSERT_TRUE(enemies);
    Quillfen::GameManager::I()->enemyGrid->SpawnUnits(*enemies);
    for (const char* id : {"K6", "K6", "K6"})
        Quillfen::PlayerController::I()->SpawnPlayerUnit(*units.GetUnitData(id));

    player.Frames(60);
    // Reaching the level brings up its own popups (achievements); they are put away as well.
    for (Oxbrace::BaseUIView* view : ui.GetOpenedViewsInLayer(Oxbrace::EUILayer::Popup))
        view->CloseSelf(false);
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsPopupShown(); }, 600));
    player.Click(MENU + "/startButton");
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(OFFER_BUTTON); }, 8 * 60)) << "no skills offer";
    ASSERT_EQ(player.State(), EGameState::Battle);
    // It bounces about the screen, whole and in view.
    auto* offer = run.World().FindByPath(OFFER_BUTTON)->GetComponent<engine::RectTransform>();
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    const engine::Vec2 start = offer->ScreenRect().Center();
    float moved = 0;
    for (int i = 0; i < 90 && player.State() == EGameState::Battle; ++i) {
        player.Frames(1);
        const engine::Rect at = offer->ScreenRect();
        EXPECT_TRUE(screen.Contains(at.Min()) && screen.Contains(at.Max())) << "off screen at frame " << i;
        moved = std::max(moved, (at.Center() - start).Length());
    }
    EXPECT_GT(moved, 50) << "the skills offer button stood still";
    ASSERT_EQ(player.State(), EGameState::Battle) << "the fight ended before the offer was taken";

    // The offer holds the fight still while it is open, and closing it lets the fight go on.
    player.Click(OFFER_BUTTON, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(OFFER_POPUP + "/card/closeButton"); }, 120));
    const Field paused = FieldNow();
    player.Frames(2 * 60);
    EXPECT_TRUE(FieldNow() == paused) << "the fight went on behind the open offer";
    player.Click(OFFER_POPUP + "/card/closeButton");
    ASSERT_TRUE(run.RunUntil([&] { return !ui.IsPopupShown(); }, 120));
    EXPECT_TRUE(run.RunUntil([&] { return !(FieldNow() == paused); }, 2 * 60)) << "the fight stayed still";
    ASSERT_EQ(player.State(), EGameState::Battle);

    // Taken again, the offer's ad runs the skills.
    player.Click(OFFER_BUTTON, true);
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(OFFER_POPUP + "/card/adsButton"); }, 120));
    const std::map<Quillfen::BaseUnit*, int> before = LivingEnemies();
    ASSERT_FALSE(before.empty());
    player.Click(OFFER_POPUP + "/card/adsButton");
    ASSERT_TRUE(run.RunUntil([&] { return player.State() == EGameState::Skill; }, 30 * 60))
        << "no skills ran";
    ASSERT_TRUE(run.RunUntil([&] { return player.State() != EGameState::Skill; }, 30 * 60))
        << "the skills never ended";
    // The blast alone reaches every enemy.
    const int blast = Quillfen::SkillManager::I()->GetSkillConfigSO()->GetSkillData(1)->power;
    for (const auto& [unit, hp] : before) EXPECT_LE(unit->Hp.Value(), hp - blast);
    EXPECT_FALSE(ui.IsPopupShown());
}

}  // namespace
