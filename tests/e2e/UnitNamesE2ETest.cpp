#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/Core/TutorialManager.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/UI/Achievement/AchievementItemView.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using Ids = std::set<std::string>;
using Quillfen::ETutorialStep;

constexpr const char* TUTORIAL = "UIRoot/Menu/GameTutorialMenu";
constexpr const char* HOME_BUY = "UIRoot/Menu/GameMenu/buttonGroup/buyGroup";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The units a text names, by any unit's row name, as whole words ("Veteran Knight" is the one unit,
// not a Knight as well).
Ids NamedUnits(const std::string& text) {
    const auto& rows = Quillfen::MainManager::I()->unitConfigSO->Datas();
    std::vector<const Quillfen::UnitData*> longestFirst;
    for (const auto& row : rows) longestFirst.push_back(&row);
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](auto* a, auto* b) { return a->displayName.size() > b->displayName.size(); });
    std::string rest = Lower(text);
    Ids named;
    for (const Quillfen::UnitData* row : longestFirst) {
        const std::string name = Lower(row->displayName);
        for (size_t at = rest.find(name); at != std::string::npos; at = rest.find(name, at + 1)) {
            bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(rest[at - 1]));
            size_t end = at + name.size();
            bool ends = end == rest.size() || !std::isalpha(static_cast<unsigned char>(rest[end]));
            if (!starts || !ends) continue;
            named.insert(row->id);
            rest.replace(at, name.size(), name.size(), ' ');
        }
    }
    return named;
}

// Every unit named by the texts a player can see under the object.
Ids NamedUnitsUnder(e2e::GameRun& run, const std::string& path) {
    engine::GameObject* go = run.World().FindByPath(path);
    EXPECT_NE(go, nullptr) << path;
    Ids named;
    if (!go) return named;
    std::vector<engine::Label*> labels;
    go->GetComponentsInChildren(labels);
    for (const engine::Label* label : labels)
        for (const std::string& id : NamedUnits(label->text)) named.insert(id);
    return named;
}

// The ids on the board, to find what a press placed.
std::vector<std::string> Board(const e2e::GamePlayer& player) {
    std::vector<std::string> ids;
    for (int i = 0; i < Quillfen::Grid::SLOT_COUNT; ++i) ids.push_back(player.IdAt(i));
    return ids;
}

// Presses a buy button and returns the id of the unit it placed.
std::string Buy(e2e::GamePlayer& player, const std::string& button) {
    std::vector<std::string> before = Board(player);
    player.Click(button);
    std::vector<std::string> after = Board(player);
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) return after[i];
    ADD_FAILURE() << button << " placed nothing";
    return "";
}

// A buy button names the unit it gives and nothing else; the press proves which unit that is.
void ExpectTheButtonNamesWhatItGives(e2e::GameRun& run, e2e::GamePlayer& player, const std::string& button) {
    Ids named = NamedUnitsUnder(run, button);
    std::string given = Buy(player, button);
    EXPECT_EQ(named, Ids{given}) << button;
}

void ExpectTheHintNames(e2e::GameRun& run, const std::string& hint, const std::string& id) {
    ASSERT_TRUE(run.IsActive(hint)) << hint;
    EXPECT_EQ(NamedUnitsUnder(run, hint), Ids{id}) << hint;
}

// A new player reads the tutorial's hints and the buy buttons and finds each unit called by one name,
// the name its collection, its achievements and its popups use: the hint names the unit the step is
// about, and a button names the unit its press places.
TEST(UnitNamesE2E, TheTutorialTheBuyButtonsAndTheGoalsCallEachUnitByItsRowName) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheTutorialMenu());
    const std::string menu = TUTORIAL;
    auto step = [] { return Quillfen::TutorialManager::I()->TutorialStep(); };

    ASSERT_EQ(step(), ETutorialStep::BuyRanged);
    const Ids meleeButtonNames = NamedUnitsUnder(run, menu + "/buyMeleeButton");
    const std::string ranged = Buy(player, menu + "/buyRangedButton");
    ASSERT_FALSE(ranged.empty());
    EXPECT_EQ(NamedUnitsUnder(run, menu + "/buyRangedButton"), Ids{ranged});

    ASSERT_EQ(step(), ETutorialStep::MoveUnit);
    ExpectTheHintNames(run, menu + "/moveUnitTutorial", player.IdAt(12));  // the finger starts at cell 12
    player.DragCell(12, 2);
    ASSERT_TRUE(player.Fight(menu + "/startButton")) << "level 1 lost";

    ASSERT_EQ(step(), ETutorialStep::BuyMelee);
    const std::string hint = menu + "/buyMeleeTutorial";
    ASSERT_TRUE(run.IsActive(hint));
    const Ids hinted = NamedUnitsUnder(run, hint);
    const std::string melee = Buy(player, menu + "/buyMeleeButton");
    EXPECT_EQ(hinted, Ids{melee});
    EXPECT_EQ(meleeButtonNames, Ids{melee});

    ASSERT_EQ(step(), ETutorialStep::MergeUnit);
    ExpectTheHintNames(run, menu + "/moveUnitTutorial", player.IdAt(12));
    player.DragCell(12, 2);
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    ASSERT_TRUE(player.Fight(menu + "/startButton")) << "level 2 lost";
    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive(HOME_BUY); }, 600));
    player.PutAwayWhatTheChainBrings();

    // The home menu's buttons, with the coins for a buy at the price.
    Quillfen::UserData::I()->AddCoin(100000, true);
    ExpectTheButtonNamesWhatItGives(run, player, std::string(HOME_BUY) + "/buyMeleeUnitButton");
    ExpectTheButtonNamesWhatItGives(run, player, std::string(HOME_BUY) + "/buyRangedUnitButton");

    // Goals: an achievement about a unit calls it what its condition line (the row's name) does.
    player.Click("UIRoot/Menu/GameMenu/buttonGroup/achievementButton");
    std::vector<Quillfen::AchievementItemView*> items;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            engine::GameObject* popup = run.World().FindByPath("UIRoot/Popup/AchievementPopup");
            items.clear();
            if (popup) popup->GetComponentsInChildren(items);
            return !items.empty();
        },
        120))
        << "no achievement list";
    int aboutUnits = 0;
    for (const Quillfen::AchievementItemView* item : items) {
        const Ids condition = NamedUnits(viewtest::Part<engine::Label>(*item, "conditionText").text);
        EXPECT_EQ(NamedUnits(viewtest::Part<engine::Label>(*item, "title").text), condition)
            << viewtest::Part<engine::Label>(*item, "title").text;
        aboutUnits += condition.empty() ? 0 : 1;
    }
    EXPECT_GT(aboutUnits, 0) << "no achievement about a unit to check";
}

}  // namespace
