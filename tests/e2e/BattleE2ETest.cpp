#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCall.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/BattleManager.h"
#include "game/Core/GameManager.h"
#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/UserData.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/LoudestBattle.h"

namespace {

using e2e::DataFolder;
using e2e::GameRun;
using engine::PlatformEvent;
using Quillfen::EGameState;
using Quillfen::ETutorialStep;

bool WaitForGame(GameRun& run) {
    return run.RunUntil([&] {
        return run.GameSceneUp() && Quillfen::GameManager::I() &&
               run.IsActive("UIRoot/Menu/GameTutorialMenu/startButton");
    });
}

// The tutorial menu's start button, then the whole fight; returns the coins paid for it once the next
// army stands.
int FightFromTheTutorialMenu(e2e::GamePlayer& player, bool& won) {
    // Read after the unit has been bought, so the difference holds the fight's payout and not the
    // price of the unit.
    int before = Quillfen::UserData::I()->Coin();
    won = player.Fight("UIRoot/Menu/GameTutorialMenu/startButton");
    return Quillfen::UserData::I()->Coin() - before;
}

// A win at 0-based level L pays [L + 1, L + 5) x 100 plus half the two unit prices.
void ExpectWinPayout(int paid, int level) {
    int prices = Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Melee) +
                 Quillfen::CoinCalculator::GetUnitPrice(Quillfen::EUnitType::Ranged);
    // Takes the fixed part off to leave the random hundreds. If the two prices came to 500, a
    // payout of 550 at level 0 would leave 300, and 3 lies within 1 to 4.
    int hundreds = paid - prices / 2;
    EXPECT_EQ(hundreds % 100, 0) << paid;
    EXPECT_GE(hundreds / 100, level + 1) << paid;
    EXPECT_LT(hundreds / 100, level + 5) << paid;
}

TEST(BattleE2E, AFreshProfilePlaysTheTutorialByMouseMergesAndWinsTwoBattles) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(WaitForGame(run));
    auto& profile = *Quillfen::UserData::I();
    auto& tutorial = *Quillfen::TutorialManager::I();
    ASSERT_EQ(profile.CurLevel(), 0);
    ASSERT_EQ(tutorial.TutorialStep(), ETutorialStep::BuyRanged);
    EXPECT_EQ(player.IdAt(12), "K1");
    EXPECT_EQ(player.IdAt(14), "V1");

    player.Click("UIRoot/Menu/GameTutorialMenu/buyRangedButton");
    EXPECT_EQ(player.IdAt(10), "V1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::MoveUnit);
    player.DragCell(12, 2);
    EXPECT_EQ(player.IdAt(2), "K1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::StartLevel1);

    bool won = false;
    int paid = FightFromTheTutorialMenu(player, won);
    ASSERT_TRUE(won) << "level 1 lost";
    // The level is the one just fought, not the profile's, which has already moved on to 1.
    ExpectWinPayout(paid, 0);
    EXPECT_EQ(profile.CurLevel(), 1);
    EXPECT_EQ(Quillfen::BattleManager::I()->BattleCount, 1);
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::BuyMelee);
    // Home again with the units back on their cells and the next level's army.
    EXPECT_EQ(player.IdAt(2), "K1");
    EXPECT_EQ(Quillfen::GameManager::I()->enemyGrid->GetAllUnits().size(), 3u);

    // The bought unit lands on cell 12, free since the first K1 was dragged to cell 2. Dragging it
    // onto that K1 merges the two into one K2 and empties cell 12.
    player.Click("UIRoot/Menu/GameTutorialMenu/buyMeleeButton");
    EXPECT_EQ(player.IdAt(12), "K1");
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::MergeUnit);
    player.DragCell(12, 2);
    EXPECT_EQ(player.IdAt(2), "K2");
    EXPECT_EQ(player.IdAt(12), "");
    EXPECT_TRUE(profile.IsUnitUnlocked("K2"));
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::StartLevel2);
    // The first swordsman of level 2 is celebrated; its popup covers the start button until OK.
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    ASSERT_TRUE(run.RunUntil([&] { return !run.IsActive("UIRoot/Popup/MergeUnitPopup"); }, 120))
        << "the new-unit popup did not close";

    paid = FightFromTheTutorialMenu(player, won);
    ASSERT_TRUE(won) << "level 2 lost";
    ExpectWinPayout(paid, 1);
    EXPECT_EQ(profile.CurLevel(), 2);
    EXPECT_EQ(tutorial.TutorialStep(), ETutorialStep::Completed);
    // Rows of five cells are parted by spaces: K2 is on cell 2, the second row is empty, and the
    // V1 units are on cells 10 and 14, the first cell and the last of the third row.
    EXPECT_EQ(profile.GetPlayerGridData().ToGridString(), ",,K2,, ,,,, V1,,,,V1");
}

// The damage numbers of the loudest battle, frame by frame as the screen shows them: however many hits
// land together, no two numbers cover each other by more than a small part, each lies on the screen,
// and each rises over its second.
TEST(BattleE2E, TheDamageNumbersOfAVolleyStayApartOnTheScreenAndRise) {
    DataFolder data;
    GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    e2e::ArrangeTheLoudestBattle();
    player.Frames(30);
    player.Click("UIRoot/Menu/GameMenu/buttonGroup/startButton");

    auto& screen = run.Platform().Backend();
    const engine::Rect shown{0, 0, screen.ScreenSize().x, screen.ScreenSize().y};
    // A number's path over its unit (which may walk), from the object that draws it; a new number (a
    // reused object, or one that took another place) starts a path of its own.
    struct Life {
        std::string text;
        float firstY = 0, lastY = 0;
        int frames = 0;
    };
    std::map<const engine::TextRenderer*, Life> lives;
    std::vector<Life> ended;
    int frames = 0, mostAtOnce = 0, coveredPairs = 0, offScreen = 0;
    std::string worst;
    float worstShare = 0;
    run.RunUntil(
        [&] {
            // What the last frame wrote: each damage number's letters, centred in its box.
            std::vector<std::pair<std::string, engine::Rect>> numbers;
            for (const engine::DrawCall& call : screen.LastFrame()) {
                if (call.kind != engine::DrawCall::EKind::DrawText || !call.text.starts_with("- ")) continue;
                const engine::Vec2 size = screen.MeasureText(call.text, call.style.size, call.style.bold);
                numbers.push_back({call.text, engine::Rect::FromCenter(call.rect.Center(), size)});
            }
            ++frames;
            mostAtOnce = std::max(mostAtOnce, static_cast<int>(numbers.size()));
            for (size_t i = 0; i < numbers.size(); ++i) {
                const engine::Rect& a = numbers[i].second;
                if (a.x < shown.x || a.y < shown.y || a.x + a.width > shown.width ||
                    a.y + a.height > shown.height)
                    ++offScreen;
                for (size_t j = i + 1; j < numbers.size(); ++j) {
                    const engine::Rect& b = numbers[j].second;
                    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                    if (w <= 0 || h <= 0) continue;
                    const float share = w * h / std::min(a.width * a.height, b.width * b.height);
                    if (share > 0.1f) ++coveredPairs;
                    if (share > worstShare)
                        worstShare = share,
                        worst = "\"" + numbers[i].first + "\" and \"" + numbers[j].first + "\"";
                }
            }
            // Each number's path, from the objects that draw them.
            std::vector<engine::TextRenderer*> texts, more;
            Quillfen::GameManager::I()->playerGrid->gameObject().GetComponentsInChildren(texts);
            Quillfen::GameManager::I()->enemyGrid->gameObject().GetComponentsInChildren(more);
            texts.insert(texts.end(), more.begin(), more.end());
            std::map<const engine::TextRenderer*, Life> now;
            for (const engine::TextRenderer* text : texts) {
                if (text->gameObject().Name() != "AttackText" || !text->gameObject().ActiveInHierarchy())
                    continue;
                const float y = text->transform().LocalPosition().y;
                auto was = lives.find(text);
                const bool same = was != lives.end() && text->text.size() >= was->second.text.size() &&
                                  y >= was->second.lastY - 0.1f;
                if (was != lives.end() && !same) ended.push_back(was->second);
                Life life = same ? was->second : Life{text->text, y, y, 0};
                life.text = text->text;
                life.lastY = y;
                ++life.frames;
                now[text] = life;
            }
            for (const auto& [text, life] : lives)
                if (!now.count(text)) ended.push_back(life);
            lives = now;
            const auto state = player.State();
            return state == EGameState::Win || state == EGameState::Lose;
        },
        60 * 60);
    EXPECT_GT(mostAtOnce, 8) << "no volley of hits over " << frames << " frames";
    EXPECT_EQ(coveredPairs, 0) << "numbers covering each other by more than a tenth, the worst " << worst
                               << " by " << worstShare;
    EXPECT_EQ(offScreen, 0) << "numbers partly off the screen";
    int long_ = 0, fell = 0;
    for (const Life& life : ended) {
        if (life.frames < 30) continue;
        ++long_;
        fell += life.lastY <= life.firstY + 0.1f ? 1 : 0;
    }
    EXPECT_GT(long_, 20) << "few numbers shown for half a second";
    EXPECT_EQ(fell, 0) << "of " << long_ << " numbers shown for half a second did not rise";
}

}  // namespace
