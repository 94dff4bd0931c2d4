#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/GameManager.h"
#include "game/Core/LevelConfigSO.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/CoinCalculator.h"
#include "game/Main/Define.h"
#include "game/Main/MainManager.h"
#include "game/Main/UserData.h"
#include "game/Map/MapConfigSO.h"
#include "game/Map/MapManager.h"
#include "game/RedDot/RedDotManager.h"
#include "game/Skill/SkillConfigSO.h"
#include "game/Skill/SkillManager.h"
#include "game/UI/Collection/MyCollectionMapItemView.h"
#include "game/UI/Collection/MyCollectionMapScroll.h"
#include "game/UI/Collection/MyCollectionPopup.h"
#include "game/UI/Collection/MyCollectionSkillItemView.h"
#include "game/UI/Collection/MyCollectionSkillScroll.h"
#include "game/UI/Collection/MyCollectionTabButton.h"
#include "game/UI/Collection/MyCollectionUnitItemView.h"
#include "game/UI/Collection/MyCollectionUnitScroll.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/Skill/SkillKit.h"
#include "tests/game/UI/PopupFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace {

using namespace engine;
using Quillfen::ECollectionTabType;
using Quillfen::ERedDotType;
using Quillfen::MyCollectionMapItemView;
using Quillfen::MyCollectionPopup;
using Quillfen::MyCollectionSkillItemView;
using Quillfen::RedDotManager;
using Quillfen::SkillManager;
using SkillStatus = Quillfen::SkillData::EStatus;
using MapStatus = Quillfen::MapData::EStatus;

const std::string POPUP = "UIRoot/Popup/MyCollectionPopup/card/";

// Three skills: one open from the start that needs two ads, priced 800 and 200 more per level; one
// open from the start that needs one ad; one behind the fourth level.
std::string Skills() {
    std::string tsv = Quillfen::skilltest::SkillHeader();
    tsv += "1\tBlast\tHits all\t40\t0\t2\t800\t200\t25\tIcons/Skills/BigBang\tTest/FakeSkill\n";
    tsv += "2\tChill\tFreezes\t60\t0\t1\t400\t300\t35\tIcons/Skills/Freeze\tTest/FakeSkill\n";
    tsv += "3\tFlame\tBurns\t80\t4\t2\t500\t350\t45\tIcons/Skills/Flamethrower\tTest/FakeSkill\n";
    return tsv;
}

// The collection popup of the game's templates over a fresh profile, the shipped unit and map tables and
// a small skill table, with the game's rewarded ads.
class MyCollectionPopupTest : public popuptest::PopupFixture,
                              protected Quillfen::testing_profile::ShippedTables {
protected:
    MyCollectionPopupTest() {
        RedDotManager::Reset();
        Quillfen::skilltest::RegisterFakeSkill();
        skillTable.LoadFromText(Skills(), "skills.tsv");
        mapTable.Load();
        auto& main = GameObject::Create("MainManager").AddComponent<Quillfen::MainManager>();
        main.SetEnabled(false);
        main.unitConfigSO = &units;
        auto& managers = GameObject::Create("Managers");
        profile = &AddNewProfile(managers);
        skills = &managers.AddComponent<SkillManager>(&skillTable);
        skills->SetData("");
        maps = &managers.AddComponent<Quillfen::MapManager>(&mapTable);
        maps->SetData("");
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Quillfen::testing_main::CompleteGameScene();
        Frames(3);
    }
    ~MyCollectionPopupTest() override {
        app.reset();
        world.reset();  // before the tables the managers hold
    }

    MyCollectionPopup& Open() {
        auto* opened = ui->Open<MyCollectionPopup>(Quillfen::Define::UIName::MY_COLLECTION_POPUP);
        EXPECT_NE(opened, nullptr);
        Seconds(1);  // popped in
        popup = opened;
        return *popup;
    }
    void Reopen() {
        ui->Close(Quillfen::Define::UIName::MY_COLLECTION_POPUP);
        Frame();
        Open();
    }
    GameObject& At(const std::string& path) {
        Transform* found =
            world->FindByPath(POPUP + path) ? &world->FindByPath(POPUP + path)->transform() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    void Press(const std::string& path) { Press(*At(path).GetComponent<Button>()); }
    void Press(const Button& button) {
        Click(Center(button));
        Frame();
    }
    bool IsActive(const std::string& path) {
        GameObject* go = world->FindByPath(POPUP + path);
        return go && go->ActiveInHierarchy();
    }
    // Found whether shown or not.
    template <class TScroll>
    TScroll& Scroll(const std::string& name) {
        return viewtest::Part<TScroll>(*popup, name);
    }
    // The skill's picture and the frame round it, which dim together while it is locked.
    static std::vector<const Image*> Icons(const MyCollectionSkillItemView& card) {
        return {&viewtest::Part<Image>(card, "iconFrame/icon"), &viewtest::Part<Image>(card, "iconFrame")};
    }
    MyCollectionSkillItemView& SkillCard(int index) {
        return *Scroll<Quillfen::MyCollectionSkillScroll>("skillScroll")
                    .ItemViews()
                    .at(static_cast<size_t>(index));
    }
    MyCollectionMapItemView& MapCard(int mapId) {
        for (const auto& item : Scroll<Quillfen::MyCollectionMapScroll>("mapScroll").ItemViews())
            if (item->Data()->id == mapId) return *item;
        throw std::out_of_range("no card for map " + std::to_string(mapId));
    }
    static bool Shown(const Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const GameObject* go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const Button* button) { return button && button->gameObject().ActiveInHierarchy(); }

    Quillfen::SkillConfigSO skillTable;
    Quillfen::MapConfigSO mapTable;
    MyCollectionPopup* popup = nullptr;
    Quillfen::UserData* profile = nullptr;
    SkillManager* skills = nullptr;
    Quillfen::MapManager* maps = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

// Each tab shows its own list and highlight alone; the Skill and Map tabs put out their own badge and
// no other, the unit tabs none; every opening starts again on the ranged units.
TEST_F(MyCollectionPopupTest, EachTabShowsItsListAndOnlyTheSkillAndMapTabsPutOutTheirBadge) {
    struct Tab {
        const char* button;
        const char* scroll;
        ECollectionTabType type;
    };
    const Tab tabs[] = {
        {"meleeTabButton", "meleeScroll", ECollectionTabType::Melee},
        {"rangerTabButton", "rangerScroll", ECollectionTabType::Ranger},
        {"skillTabButton", "skillScroll", ECollectionTabType::Skill},
        {"mapTabButton", "mapScroll", ECollectionTabType::Map},
    };
    ASSERT_TRUE(RedDotManager::GetRedDotStatus(ERedDotType::Skill)) << "a new profile has skills to unlock";
    RedDotManager::SetRedDotStatus(ERedDotType::Map, true);
    MyCollectionPopup& popup = Open();
    EXPECT_EQ(popup.CurTab(), ECollectionTabType::Ranger);
    EXPECT_TRUE(IsActive("rangerScroll"));
    EXPECT_TRUE(IsActive("skillTabButton/redDot/dot"));
    EXPECT_TRUE(IsActive("mapTabButton/redDot/dot"));

    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.button);
        const bool skillBadge = RedDotManager::GetRedDotStatus(ERedDotType::Skill);
        const bool mapBadge = RedDotManager::GetRedDotStatus(ERedDotType::Map);
        Press(tab.button);
        EXPECT_EQ(popup.CurTab(), tab.type);
        for (const Tab& other : tabs) {
            EXPECT_EQ(IsActive(other.scroll), other.type == tab.type) << other.scroll;
            EXPECT_EQ(IsActive(std::string(other.button) + "/active"), other.type == tab.type)
                << other.button;
        }
        EXPECT_EQ(RedDotManager::GetRedDotStatus(ERedDotType::Skill),
                  tab.type == ECollectionTabType::Skill ? false : skillBadge);
        EXPECT_EQ(RedDotManager::GetRedDotStatus(ERedDotType::Map),
                  tab.type == ECollectionTabType::Map ? false : mapBadge);
    }
    EXPECT_FALSE(IsActive("skillTabButton/redDot/dot"));
    EXPECT_FALSE(IsActive("mapTabButton/redDot/dot"));

    Reopen();
    EXPECT_EQ(popup.CurTab(), ECollectionTabType::Ranger);
    EXPECT_TRUE(IsActive("rangerScroll"));
    EXPECT_FALSE(IsActive("mapScroll"));
}

// A unit never had is a black silhouette with hidden stats; once had, the next opening of its tab
// shows it in colour with its stats.
TEST_F(MyCollectionPopupTest, UnitsNeverHadAreSilhouettesWithHiddenStats) {
    Open();
    auto check = [&](const char* scroll) {
        const auto& items = Scroll<Quillfen::MyCollectionUnitScroll>(scroll).ItemViews();
        ASSERT_EQ(items.size(), static_cast<size_t>(Quillfen::UnitConfigSO::MAX_LEVEL));
        for (const auto& item : items) {
            const Quillfen::UnitData& unit = *item->Data();
            SCOPED_TRACE(unit.id);
            const bool had = profile->IsUnitUnlocked(unit.id);
            EXPECT_EQ(viewtest::Part<engine::Image>(*item, "unitImage").color,
                      had ? Color::White() : Color::Black());
            EXPECT_EQ(Shown(&viewtest::PartObject(*item, "questionMark")), !had);
            EXPECT_EQ(viewtest::Part<engine::Label>(*item, "hpText").text,
                      had ? Quillfen::CoinCalculator::GetNumberText(unit.hp, 10000) : "????");
            EXPECT_EQ(viewtest::Part<engine::Label>(*item, "attackText").text,
                      had ? Quillfen::CoinCalculator::GetNumberText(unit.attack, 10000) : "????");
        }
    };
    check("rangerScroll");
    ASSERT_FALSE(profile->IsUnitUnlocked("V3"));
    ASSERT_FALSE(profile->IsUnitUnlocked("K4"));
    EXPECT_EQ(viewtest::Part<engine::Label>(
                  *Scroll<Quillfen::MyCollectionUnitScroll>("rangerScroll").ItemViews().at(2), "hpText")
                  .text,
              "????");

    profile->UnlockNewUnit("V3");
    profile->UnlockNewUnit("K4");
    Reopen();
    check("rangerScroll");
    Press("meleeTabButton");
    check("meleeScroll");
    EXPECT_EQ(viewtest::Part<engine::Image>(
                  *Scroll<Quillfen::MyCollectionUnitScroll>("rangerScroll").ItemViews().at(2), "unitImage")
                  .color,
              Color::White());
}

// A skill behind a level is shown locked with dimmed icons and its condition; the others show their
// texts for their status.
TEST_F(MyCollectionPopupTest, SkillCardsShowTheirStatus) {
    Open();
    Press("skillTabButton");
    struct Case {
        int index;
        SkillStatus status;
        const char* power;
        float alpha;
    };
    const Case cases[] = {
        {0, SkillStatus::CanUnlock, "<color=#BBEEA4>Power: 40</color>", 1.0f},
        {2, SkillStatus::Locked, "<color=#BBEEA4>Power: 80</color>", 0.7f},
    };
    for (const Case& c : cases) {
        MyCollectionSkillItemView& card = SkillCard(c.index);
        SCOPED_TRACE(card.Data()->displayName);
        ASSERT_EQ(card.Data()->status, c.status);
        EXPECT_EQ(Shown(&viewtest::PartObject(card, "lockedGroup")), c.status == SkillStatus::Locked);
        EXPECT_EQ(Shown(&viewtest::PartObject(card, "unlockGroup")), c.status == SkillStatus::CanUnlock);
        EXPECT_FALSE(Shown(&viewtest::PartObject(card, "upgradeGroup")));
        for (const Image* icon : Icons(card)) EXPECT_FLOAT_EQ(icon->color.a, c.alpha);
        EXPECT_EQ(viewtest::Part<engine::Label>(card, "powerText").text, c.power);
        EXPECT_EQ(viewtest::Part<engine::Label>(card, "levelText").text, "Level 1");
        EXPECT_EQ(viewtest::Part<engine::Label>(card, "title").text, card.Data()->displayName);
    }
    EXPECT_EQ(viewtest::Part<engine::Label>(SkillCard(2), "lockText").text, "Completed level 4");
    EXPECT_EQ(viewtest::Part<engine::Label>(SkillCard(0), "unlockButton/label").text, "0/2\nUNLOCK");

    profile->SetCurLevel(4);  // the fourth level is won while the tab is open
    EXPECT_TRUE(Shown(&viewtest::PartObject(SkillCard(2), "unlockGroup")));
    for (const Image* icon : Icons(SkillCard(2))) EXPECT_FLOAT_EQ(icon->color.a, 1.0f);
}

// Only an earned ad counts; reaching the count moves the card to its upgrade group while the tab is
// open.
TEST_F(MyCollectionPopupTest, AnEarnedAdCountsOnceTowardsUnlocking) {
    struct Case {
        const char* name;
        sdk::ScriptedShow ad;
        int adsAfter;
    };
    const Case cases[] = {
        {"closed early", sdk::EShowOutcome::ClosedEarly, 0},
        {"failed to show", sdk::EShowOutcome::DisplayFailed, 0},
        {"earned", sdk::EShowOutcome::Completed, 1},
        {"earned too long after the closing", {sdk::EShowOutcome::RewardAfterClose, 3}, 1},
        {"earned again", sdk::EShowOutcome::Completed, 2},
    };
    Open();
    Press("skillTabButton");
    MyCollectionSkillItemView& card = SkillCard(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewardedtest::RewardedAds::Next(c.ad);
        Press(viewtest::Part<engine::Button>(card, "unlockButton"));
        Seconds(4);
        ui->CloseAll(Quillfen::Define::UIName::MESSAGE_POPUP);
        Seconds(1);
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("UnlockSkill"), c.adsAfter);
        EXPECT_EQ(skills->GetAdsCount(1), c.adsAfter);
        EXPECT_EQ(viewtest::Part<engine::Label>(card, "unlockButton/label").text,
                  std::to_string(c.adsAfter) + "/2\nUNLOCK");
    }
    EXPECT_EQ(card.Data()->status, SkillStatus::Unlocked);
    EXPECT_TRUE(Shown(&viewtest::PartObject(card, "upgradeGroup")));
    EXPECT_FALSE(Shown(&viewtest::PartObject(card, "unlockGroup")));
    EXPECT_EQ(viewtest::Part<engine::Label>(card, "powerText").text,
              "Power: 40 <color=#BBEEA4>(+25)</color>");
}

// The player closes the ad, leaves the popup and starts a fight before the reward has come. The late
// reward counts once the home screen is back: a skill unlocked meanwhile would join the fight under way.
TEST_F(MyCollectionPopupTest, AnUnlockEarnedLateIntoAFightCountsOnTheHomeScreen) {
    Quillfen::GameManager& game = *Quillfen::GameManager::I();  // holds the game state; spawns no level
    Open();
    Press("skillTabButton");
    rewardedtest::RewardedAds::Next({sdk::EShowOutcome::RewardAfterClose, 0.9f});
    Press(viewtest::Part<engine::Button>(SkillCard(0), "unlockButton"));
    Frames(rewardedtest::AD_FRAMES);  // the ad has closed; its reward is still to come
    popup->CloseSelf(false);
    game.GameState.SetValue(Quillfen::EGameState::PreBattle);
    Seconds(2);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("UnlockSkill"), 1);
    EXPECT_EQ(skills->GetAdsCount(1), 0) << "counted during the fight";
    game.GameState.SetValue(Quillfen::EGameState::Home);
    Frames(2);
    EXPECT_EQ(skills->GetAdsCount(1), 1);
}

// With 1700 coins an upgrade at 800 leaves 900, and the next price of 1000 puts the ad button in place
// of the coin button; a second press in the same frame, which the balance no longer covers, upgrades
// nothing. The ad upgrade is paid by an earned ad only, and costs no coins.
TEST_F(MyCollectionPopupTest, UpgradesArePaidByCoinsOrByAnEarnedAdWhenShort) {
    skills->WatchAds(1);
    skills->WatchAds(1);
    profile->SetCoin(1700);
    Open();
    Press("skillTabButton");
    MyCollectionSkillItemView& card = SkillCard(0);
    ASSERT_TRUE(Shown(&viewtest::PartObject(card, "upgradeGroup")));
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Button>(card, "upgradeButton")));
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(card, "upgradeAdsButton")));
    EXPECT_EQ(viewtest::Part<engine::Label>(card, "upgradeButton/label").text, "800");

    Press(viewtest::Part<engine::Button>(card, "upgradeButton"));
    viewtest::Part<engine::Button>(card, "upgradeButton")
        .onClick();  // the same press again before anything redraws
    EXPECT_EQ(profile->Coin(), 900);
    EXPECT_EQ(skills->GetSkillLevel(1), 2);
    EXPECT_EQ(viewtest::Part<engine::Label>(card, "levelText").text, "Level 2");
    EXPECT_EQ(viewtest::Part<engine::Label>(card, "upgradeButton/label").text, "1000");
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(card, "upgradeButton")));
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Button>(card, "upgradeAdsButton")));

    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned);
        const int level = skills->GetSkillLevel(1);
        rewardedtest::RewardedAds::Next(earned ? sdk::EShowOutcome::Completed
                                               : sdk::EShowOutcome::ClosedEarly);
        Press(viewtest::Part<engine::Button>(card, "upgradeAdsButton"));
        Frames(rewardedtest::AD_FRAMES);
        EXPECT_EQ(rewardedtest::RewardedAds::Earned("UpgradeSkill"), earned ? 1 : 0);
        EXPECT_EQ(skills->GetSkillLevel(1), level + (earned ? 1 : 0));
        EXPECT_EQ(profile->Coin(), 900);
    }
    EXPECT_EQ(viewtest::Part<engine::Label>(card, "upgradeButton/label").text, "1200");

    profile->AddCoin(300, true);  // the coins catch up with the price
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Button>(card, "upgradeButton")));
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(card, "upgradeAdsButton")));
}

// Picking a map marks it selected; the map it replaces shows its own status again: the seasonal map a
// new profile was given is a reward not yet won, so it locks.
TEST_F(MyCollectionPopupTest, PickingAMapMovesTheSelection) {
    Open();
    Press("mapTabButton");
    ASSERT_EQ(maps->CurMapId(), Quillfen::MapManager::CHRISTMAS_MAP_ID);
    struct Expect {
        int mapId;
        MapStatus status;
    };
    auto check = [&](std::initializer_list<Expect> expects) {
        for (const Expect& e : expects) {
            MyCollectionMapItemView& card = MapCard(e.mapId);
            SCOPED_TRACE(e.mapId);
            EXPECT_EQ(Shown(&viewtest::PartObject(card, "lockGroup")), e.status == MapStatus::Locked);
            EXPECT_EQ(Shown(&viewtest::PartObject(card, "unlockGroup")), e.status == MapStatus::Unlocked);
            EXPECT_EQ(Shown(&viewtest::PartObject(card, "selectedGroup")), e.status == MapStatus::Selected);
        }
    };
    check({{1, MapStatus::Unlocked}, {2, MapStatus::Locked}, {6, MapStatus::Selected}});
    EXPECT_EQ(viewtest::Part<engine::Label>(MapCard(2), "lockText").text, "Completed level 5");
    EXPECT_FALSE(viewtest::Part<engine::Label>(MapCard(5), "lockText").gameObject().ActiveSelf())
        << "a reward map names no level";
    EXPECT_EQ(viewtest::Part<engine::Label>(MapCard(1), "title").text, mapTable.GetMapData(1)->displayName);

    Press(viewtest::Part<engine::Button>(MapCard(1), "selectButton"));
    EXPECT_EQ(maps->CurMapId(), 1);
    check({{1, MapStatus::Selected}, {2, MapStatus::Locked}, {6, MapStatus::Locked}});
}

}  // namespace
