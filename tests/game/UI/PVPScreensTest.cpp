/*
 * Drives the ladder's screens through the presses a player would make and checks both what they
 * draw and what they do to the ladder, the profile and the game state. The fixture builds the
 * managers over tables it owns; a test then sets energy, points or a board, opens a view, presses
 * buttons and runs frames. Time moves solely by frames, counted at 60 to the second, so each wait
 * is exact. Ad results are scripted before the press that shows the ad. Tests that loop over cases
 * close the views at the end of a pass, since the world and the ladder record carry over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ViewRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/Network/InternetChecker.h"
#include "framework/UI/UIManager.h"
#include "game/Main/Define.h"
#include "game/Map/MapConfigSO.h"
#include "game/PVP/PVPManager.h"
#include "game/PVP/PVPNormalRankConfigSO.h"
#include "game/PVP/PVPPlayerNameConfigSO.h"
#include "game/PVP/PVPRewardConfigSO.h"
#include "game/PVP/PVPTopRankConfigSO.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/PVP/NoEnergyPopup.h"
#include "game/UI/PVP/PVPBattleBar.h"
#include "game/UI/PVP/PVPMatchPopup.h"
#include "game/UI/PVP/PVPMenu.h"
#include "game/UI/PVP/PVPRankingItemView.h"
#include "game/UI/PVP/PVPRankingPopup.h"
#include "game/UI/PVP/PVPResultPopup.h"
#include "game/UI/PVP/PVPRewardItemView.h"
#include "game/UI/PVP/PVPRewardPopup.h"
#include "game/UI/PVP/SelectModePopup.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using UIName = Define::UIName;
using EStatus = PVPRewardData::EStatus;

// The ladder's screens with their real templates over the miniature game scene: the shipped ladder
// tables, a fresh ladder record, the view manager and a scripted rewarded-ad gate.
class PVPScreensTest : public testing_flow::FlowFixture {
protected:
    // Tables that refer to other tables get their pointers before their own Load, and maps is
    // loaded ahead of the rewards that point to it. Keep a new dependency in the same order: first
    // the table it needs, then the setter, then Load.
    PVPScreensTest() {
        maps.Load();
        top.SetUnitConfigSO(&units);
        top.Load();
        bands.SetLevelConfigSO(&levels);
        bands.Load();
        names.Load();
        rewards.SetUnitConfigSO(&units);
        rewards.SetMapConfigSO(&maps);
        rewards.Load();
        {
            // The braces end the build scope once both components exist, before the ads start and
            // the ladder receives its data.
            engine::World::BuildScope build(*world);
            auto& go = engine::GameObject::Create("PVPManager");
            // The manager gets the addresses of the fixture's own tables, so these must outlive
            // it; the destructor sees to that.
            ladder = &go.AddComponent<PVPManager>(PVPManager::Tables{.pvpTopRankConfigSO = &top,
                                                                     .pvpNormalRankConfigSO = &bands,
                                                                     .pvpPlayerNameConfigSO = &names,
                                                                     .pvpRewardConfigSO = &rewards});
            net = &go.AddComponent<Oxbrace::InternetChecker>();
        }
        ads.Start();
        ladder->SetData("");
        ladder->OnAllDataLoaded();
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);
        // Tests begin online. This comes after the first frames, so a status set by the checker
        // during them does not stand.
        net->SetInternetStatus(true);
    }
    // A fight as the fight button starts it, the search skipped.
    void StartFightAtTheBattleView() {
        // FindEnemy opens the match screen, as the match screen test shows. Closing it here,
        // before any frame runs, keeps its search from opening the battle view by itself, so the
        // caller can open that view and give it a name.
        ladder->FindEnemy();
        ui->Close(UIName::PVP_MATCHING_POPUP);
    }
    // Sets the device's network and the checker's status together, so that code reading either one
    // gets the same answer. Offline(true) passes false to both.
    void Offline(bool offline) {
        engine::Device::ForceNetwork(!offline);
        net->SetInternetStatus(!offline);
    }
    // The forced network is static and would leak into later tests in this process, so it is
    // lifted here. The world goes next, by hand: the tables are members of this class and die
    // before the base class's members, which would leave the ladder manager pointing at destroyed
    // tables.
    ~PVPScreensTest() override {
        engine::Device::ForceNetwork(std::nullopt);
        world.reset();
    }

    // The 60 frames are one second as Seconds counts it. A view opened this way has therefore
    // already lived for a second when the test first looks at it, which matters for anything that
    // counts from its opening.
    template <class T>
    T& Open(const char* id) {
        T* view = ui->Open<T>(id);
        EXPECT_NE(view, nullptr) << id;
        Frames(60);  // it has popped in
        return *view;
    }
    // A press as the player can make it: only on a shown, usable button.
    static void Press(const engine::Ref<engine::Button>& button) {
        // A failed ASSERT leaves this helper alone, not the calling test, which goes on with its
        // own checks. The click handler is called directly, without a pointer position. Tests that
        // want a stale press on a hidden button call onClick themselves, because these checks
        // would refuse it.
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << button->gameObject().Name() << " is hidden";
        ASSERT_TRUE(button->interactable) << button->gameObject().Name() << " is shut";
        button->onClick();
    }
    // In all the overloads a null counts as not shown, and a part under a hidden parent counts as
    // hidden even if it is active itself. For a Ref to a GameObject this plain overload wins over
    // the template below, which expects a component with a gameObject().
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* part) {
        return part && part->gameObject().ActiveInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject().ActiveInHierarchy();
    }
    // One side of the match screen as the popup fills it: its units' icons, its showcase and its name.
    struct MatchSide {
        // The position in the vector is the number in the icon's name, so icons[0] is UnitIcon0.
        std::vector<engine::Ref<engine::Image>> icons;
        engine::Ref<UnitSkeletonGraphic> showcase;
        engine::Ref<engine::Label> name;
    };
    // The side is the prefix of the part names, either "enemy" or "user": "enemy" finds
    // enemyUnitIcon0 and the icons after it, then enemyNameText. Any other word than "enemy" takes
    // the player's showcase.
    static MatchSide SideOf(const PVPMatchPopup& match, const std::string& side) {
        MatchSide out;
        for (int i = 0; i < PVPMatchPopup::ICONS_PER_SIDE; ++i)
            out.icons.emplace_back(
                &viewtest::Part<engine::Image>(match, side + "UnitIcon" + std::to_string(i)));
        // The enemy's side stands in its group; the player's showcase is the screen's own.
        out.showcase =
            side == "enemy"
                ? &viewtest::Only<UnitSkeletonGraphic>(viewtest::PartObject(match, "enemyGroup"))
                : match.transform().Find("skeletonGraphic")->gameObject().GetComponent<UnitSkeletonGraphic>();
        out.name = &viewtest::Part<engine::Label>(match, side + "NameText");
        return out;
    }
    // Without this between passes, a view left from the last case could satisfy the next case's
    // ViewShown check.
    void CloseEverything() {
        for (auto layer : {Oxbrace::EUILayer::Menu, Oxbrace::EUILayer::Popup, Oxbrace::EUILayer::AlwaysOnTop})
            ui->CloseAllInLayer(layer);
    }
    bool ViewShown(const char* id) const { return ui->IsSpecificViewShown(id); }
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // It is tested once more after the loop, so a change made by the very last frame still counts.
    template <class Fn>
    bool RunUntil(Fn done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    // Adding a half rounds to the nearest frame: 1.9 s gives 114 frames and 0.2 s gives 12. Plain
    // truncation could lose a frame when the float product falls just under a whole number.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    MapConfigSO maps;
    PVPTopRankConfigSO top;
    PVPNormalRankConfigSO bands;
    PVPPlayerNameConfigSO names;
    PVPRewardConfigSO rewards;
    // Both components belong to their game object in the world; these pointers own nothing and are
    // dead once the world is reset.
    PVPManager* ladder = nullptr;
    Oxbrace::InternetChecker* net = nullptr;
    // Built from the base fixture's world, which exists by the time this class's members are
    // initialised.
    rewardedtest::RewardedAds ads{*world};
};

// A new profile is below the unlocking level, so the popup first shows its closed group. The two
// ads separate showing an ad from earning it.
TEST_F(PVPScreensTest, TheModePopupOpensTheLadderByAdAndLeadsToIt) {
    auto& popup = Open<SelectModePopup>(UIName::SELECT_MODE_POPUP);
    EXPECT_EQ(viewtest::Part<engine::Label>(popup, "lockText").text, "Unlock at level 6");
    EXPECT_TRUE(Shown(&viewtest::PartObject(popup, "disableGroup")));
    EXPECT_FALSE(Shown(&viewtest::PartObject(popup, "activeGroup")));

    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
    Press(&viewtest::Part<engine::Button>(popup, "unlockButton"));
    Frames(rewardedtest::UNEARNED_AD_FRAMES);
    EXPECT_FALSE(ladder->IsUnlock()) << "an ad not watched to the end opens nothing";
    EXPECT_TRUE(Shown(&viewtest::PartObject(popup, "disableGroup")));

    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::Completed);
    Press(&viewtest::Part<engine::Button>(popup, "unlockButton"));
    Frames(rewardedtest::AD_FRAMES);
    // Two ads were shown for this placement and the count is 1, so the one closed early was not
    // counted as earned.
    EXPECT_EQ(rewardedtest::RewardedAds::Earned(Define::AdsPlacement::UNLOCK_PVP_MODE), 1);
    EXPECT_TRUE(ladder->IsUnlock());
    EXPECT_TRUE(ladder->IsUnlockByAds());
    EXPECT_TRUE(Shown(&viewtest::PartObject(popup, "activeGroup")))
        << "the open group shows without reopening";
    EXPECT_FALSE(Shown(&viewtest::PartObject(popup, "disableGroup")));

    Press(&viewtest::Part<engine::Button>(popup, "startButton"));
    // The popup may take up to 120 frames, two seconds, to give way to the ladder; the test fixes
    // the result and not the exact frame.
    ASSERT_TRUE(RunUntil([&] { return ViewShown(UIName::PVP_RANKING_POPUP); }, 120));
    EXPECT_FALSE(ViewShown(UIName::SELECT_MODE_POPUP));
}

TEST_F(PVPScreensTest, TheModePopupOpensOnItsOwnFromLevelSix) {
    // The level is set before the popup opens, so the open group is what its first drawing shows.
    // The ad flag must stay false, which tells an opening by level from one paid for by an ad.
    profile->SetCurLevel(PVPManager::UNLOCK_LEVEL);
    auto& popup = Open<SelectModePopup>(UIName::SELECT_MODE_POPUP);
    EXPECT_TRUE(Shown(&viewtest::PartObject(popup, "activeGroup")));
    EXPECT_FALSE(ladder->IsUnlockByAds());
}

// What the fight button does, by the network and the energy; only a fight spends energy.
TEST_F(PVPScreensTest, TheFightButtonNeedsTheNetworkAndEnergy) {
    // Energy is what the ladder holds before the press, and energyAfter what must be left: the
    // fight goes from 2 to 1, while the case without network keeps its 5.
    struct Case {
        const char* name;
        bool internet;
        int energy;
        const char* opens;
        int energyAfter;
    };
    const Case cases[] = {
        {"no network", false, 5, UIName::MESSAGE_POPUP, 5},
        {"no energy", true, 0, UIName::NO_ENERGY_POPUP, 0},
        {"a fight", true, 2, UIName::PVP_MATCHING_POPUP, 1},
    };
    ladder->Unlock(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every pass, before the popup opens, so that the offline state of the first case
        // does not reach the next two.
        Offline(!c.internet);
        ladder->SetEnergy(c.energy);
        auto& popup = Open<PVPRankingPopup>(UIName::PVP_RANKING_POPUP);
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "energyText").text, std::to_string(c.energy) + "/5");
        Press(&viewtest::Part<engine::Button>(popup, "fightButton"));
        Frames(60);
        EXPECT_TRUE(ViewShown(c.opens));
        EXPECT_EQ(ladder->Energy(), c.energyAfter);
        CloseEverything();
        Frames(2);
    }
}

// The ladder popup stays open underneath throughout, which lets the test check that its energy
// text follows a change made by the popup on top.
TEST_F(PVPScreensTest, TheNoEnergyPopupBuysThreeEnergyOnlyForAnEarnedAd) {
    ladder->Unlock(false);
    ladder->SetEnergy(0);
    auto& ladderPopup = Open<PVPRankingPopup>(UIName::PVP_RANKING_POPUP);
    EXPECT_EQ(viewtest::Part<engine::Label>(ladderPopup, "energyText").text, "0/5");
    Press(&viewtest::Part<engine::Button>(ladderPopup, "fightButton"));
    Frames(60);
    // The view was opened by the fight button and not by Open, so it is looked up by its
    // identifier. The list holds views by a base type, hence the cast.
    auto* popup =
        dynamic_cast<NoEnergyPopup*>(ui->GetOpenedViewsWithIdentifier(UIName::NO_ENERGY_POPUP).front());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(viewtest::Part<engine::Label>(*popup, "adsButton/label").text, "+3");

    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
    Press(&viewtest::Part<engine::Button>(*popup, "adsButton"));
    Frames(rewardedtest::UNEARNED_AD_FRAMES);
    EXPECT_EQ(ladder->Energy(), 0);
    EXPECT_TRUE(ViewShown(UIName::NO_ENERGY_POPUP)) << "the popup stays for another try";

    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::Completed);
    Press(&viewtest::Part<engine::Button>(*popup, "adsButton"));
    Frames(rewardedtest::AD_FRAMES);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned(Define::AdsPlacement::EXTRA_PVP_ENERGY), 1);
    EXPECT_EQ(ladder->Energy(), 3);
    EXPECT_EQ(viewtest::Part<engine::Label>(ladderPopup, "energyText").text, "3/5")
        << "the ladder's count follows at once";
    Frames(60);
    EXPECT_FALSE(ViewShown(UIName::NO_ENERGY_POPUP));

    // One below what three more could fill: 4 + 3 would be 7, and the energy must stop at
    // MAX_ENERGY.
    ladder->SetEnergy(4);
    ui->Open(UIName::NO_ENERGY_POPUP);
    Frames(60);
    // The pointer from the first opening is used again. Press demands a visible button, so this
    // also relies on the manager showing the same view object when the popup is reopened.
    Press(&viewtest::Part<engine::Button>(*popup, "adsButton"));
    Frames(rewardedtest::AD_FRAMES);
    EXPECT_EQ(ladder->Energy(), PVPManager::MAX_ENERGY) << "never above the day's full energy";
}

// How a ladder row draws each rank.
TEST_F(PVPScreensTest, ARowShowsMedalsForTheTopThreeAndANumberBelow) {
    // top1Name tells which of the two name labels shows: rank 1 has one of its own, and the other
    // ranks share normalNameText.
    struct Case {
        int rank;
        bool top1Name, number, medal1, medal2, medal3;
    };
    const Case cases[] = {
        {1, true, false, true, false, false},
        {2, false, false, false, true, false},
        {3, false, false, false, false, true},
        {1160, false, true, false, false, false},
    };
    ladder->Unlock(false);
    auto& popup = Open<PVPRankingPopup>(UIName::PVP_RANKING_POPUP);
    // The player's own pinned row serves as the specimen and is filled again for each case. An
    // Init must therefore also undo the one before it: after rank 3, rank 1160 has to hide the
    // third medal and bring the number back.
    PVPRankingItemView& row =
        viewtest::Part<PVPRankingItemView>(popup, "myPVPRankingItemView/PVPRankingItemView");
    // Holds the colours of the places seen so far. Each new one among the first three is compared
    // with all of these, so the three differ pairwise.
    std::vector<engine::Color> placeColours;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        PVPTopRankData data;
        data.playerName = "Ada";
        data.point = 200;
        data.rank = c.rank;
        row.Init(data);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Label>(row, "top1NameText")), c.top1Name);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Label>(row, "normalNameText")), !c.top1Name);
        EXPECT_EQ(Shown(&viewtest::Part<engine::Label>(row, "rankingText")), c.number);
        if (c.number)
            EXPECT_EQ(viewtest::Part<engine::Label>(row, "rankingText").text, std::to_string(c.rank));
        EXPECT_EQ(Shown(&viewtest::PartObject(row, "top1Icon")), c.medal1);
        EXPECT_EQ(Shown(&viewtest::PartObject(row, "top2Icon")), c.medal2);
        EXPECT_EQ(Shown(&viewtest::PartObject(row, "top3Icon")), c.medal3);
        // Each of the first three places has its own row colour; every other place the list's plain one.
        const engine::Color colour = viewtest::Part<engine::Image>(row, "bgImage").sprite.color;
        if (c.rank > 3) {
            EXPECT_EQ(colour, ui::palette::Row);
        } else {
            EXPECT_NE(colour, ui::palette::Row);
            for (const engine::Color& other : placeColours) EXPECT_NE(colour, other);
            placeColours.push_back(colour);
        }
        EXPECT_EQ(viewtest::Part<engine::Label>(row, "pointText").text, "200");
    }
}

// The scroller's data must run through ranks 1, 2, 3 and on without a gap, in table order, and the
// first cell must be drawn from the first entry.
TEST_F(PVPScreensTest, TheLadderListsTheTopPlayersAndPinsThePlayersOwnPlace) {
    ladder->Unlock(false);
    auto& popup = Open<PVPRankingPopup>(UIName::PVP_RANKING_POPUP);
    ASSERT_EQ(popup.ScrollerData().size(), top.Datas().size());
    for (size_t i = 0; i < popup.ScrollerData().size(); ++i)
        EXPECT_EQ(popup.ScrollerData()[i].rank, static_cast<int>(i) + 1);
    PVPRankingItemView* first = popup.CellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Label>(*first, "top1NameText")));
    EXPECT_EQ(viewtest::Part<engine::Label>(*first, "top1NameText").text, popup.ScrollerData()[0].playerName);
    // The search starts inside the pinned row because the list's rows have a rankingText too. A
    // fresh record stands at place 1200, far below the medals, so its place is written as a
    // number.
    EXPECT_EQ(
        viewtest::Part<engine::Label>(viewtest::PartObject(popup, "myPVPRankingItemView"), "rankingText")
            .text,
        "1200");
}

// Follows one row through its three states, locked, claimable and claimed, while the popup stays
// open. No frame runs between a change and the checks after it, so the row has to redraw within
// the call that made the change.
TEST_F(PVPScreensTest, AMilestoneIsClaimedOnceWhenItsPointsAreReached) {
    ladder->Unlock(false);
    auto& popup = Open<PVPRewardPopup>(UIName::PVP_REWARD_POPUP);
    ASSERT_GT(popup.RowCount(), 0);
    PVPRewardItemView* row = popup.CellAt(0);
    ASSERT_NE(row, nullptr);
    const PVPRewardData& data = *row->Data();
    ASSERT_EQ(data.type, ERewardType::Coin) << "the shipped first milestone pays coins";
    EXPECT_TRUE(Shown(&viewtest::PartObject(*row, "lockGroup")));
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(*row, "claimButton")));
    EXPECT_FLOAT_EQ(viewtest::Part<engine::CanvasGroup>(*row, "reward").alpha, 0.5f);
    EXPECT_TRUE(Shown(&viewtest::Part<engine::Image>(*row, "coinImage")));
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Image>(*row, "unitImage")));

    // Adding the milestone's own points to the fresh record lands on the boundary, which must
    // count as reached.
    ladder->AddPoint(false, data.point, true);  // exactly the threshold
    EXPECT_FALSE(Shown(&viewtest::PartObject(*row, "lockGroup")));
    EXPECT_FLOAT_EQ(viewtest::Part<engine::CanvasGroup>(*row, "reward").alpha, 1);
    // Read before the press so that the gain can be compared with data.quantity. The check
    // straight after the press requires the click itself to credit the coins, not the end of the
    // animation.
    const int coins = profile->Coin();
    Press(&viewtest::Part<engine::Button>(*row, "claimButton"));
    EXPECT_EQ(profile->Coin(), coins + data.quantity) << "the coins are credited before the flight";
    auto flights = ui->GetOpenedViewsWithIdentifier(UIName::COIN_FLY_UI);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(dynamic_cast<CoinFlyUI*>(flights.front())->ParticleCount(), PVPRewardItemView::COIN_PARTICLES);
    EXPECT_TRUE(Shown(&viewtest::PartObject(*row, "claimedGroup")));
    EXPECT_FALSE(Shown(&viewtest::Part<engine::Button>(*row, "claimButton")));

    // Calls the handler directly, since Press refuses a hidden button. The claim has to be refused
    // by the handler's own logic and not just by hiding the button.
    viewtest::Part<engine::Button>(*row, "claimButton").onClick();  // a stale press on the hidden button
    EXPECT_EQ(profile->Coin(), coins + data.quantity) << "a claimed milestone pays nothing more";
    // The displayed amount trails the real one while the coins fly and must reach it within 300
    // frames, five seconds.
    ASSERT_TRUE(RunUntil([&] { return profile->DisplayCoin() == profile->Coin(); }, 300));
}

// The search lasts its drawn 2 to 6 seconds, counting one number a second, then shows the opponent for
// two seconds and hands over to the battle view.
TEST_F(PVPScreensTest, TheMatchScreenCountsItsDrawnWaitThenHandsOver) {
    ladder->Unlock(false);
    // A layout is three rows parted by spaces, each of five cells parted by commas; an empty cell
    // has no unit. Here K3 stands in the first row and V2 in the last.
    SetPlayerBoard(",,K3,, ,,,, ,V2,,,");
    std::vector<int> waits;
    // Fixed seeds make the waits repeatable from run to run, and eight of them give the draw room
    // to vary for the last check.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        engine::Random::InitState(seed);
        ladder->FindEnemy();
        Frame();
        auto* match = dynamic_cast<PVPMatchPopup*>(
            ui->GetOpenedViewsWithIdentifier(UIName::PVP_MATCHING_POPUP).front());
        ASSERT_NE(match, nullptr);
        const int wait = match->DrawnWait();
        waits.push_back(wait);
        ASSERT_GE(wait, PVPMatchPopup::MIN_WAIT_SECONDS);
        ASSERT_LE(wait, PVPMatchPopup::MAX_WAIT_SECONDS);
        EXPECT_EQ(viewtest::Part<engine::Label>(*match, "matchingEnemyText").text, "Matching Enemy...");
        EXPECT_EQ(match->UserShowcaseId(), "K3") << "the higher level of the two";
        // The first entry is the text before any second has passed, so counted[s] is the text
        // after s seconds. For a wait of 3 it must read "0", "1", "2", "3", with the enemy hidden
        // throughout.
        std::vector<std::string> counted{viewtest::Part<engine::Label>(*match, "countDownText").text};
        for (int s = 1; s <= wait; ++s) {
            Seconds(1);
            counted.push_back(viewtest::Part<engine::Label>(*match, "countDownText").text);
            EXPECT_FALSE(Shown(&viewtest::PartObject(*match, "enemyGroup")));
        }
        for (int s = 0; s <= wait; ++s) EXPECT_EQ(counted[static_cast<size_t>(s)], std::to_string(s));
        // One second past the wait the opponent must be there: with a wait of 3, at 4 s.
        Seconds(1);
        EXPECT_TRUE(Shown(&viewtest::PartObject(*match, "enemyGroup")));
        EXPECT_EQ(viewtest::Part<engine::Label>(*match, "matchingEnemyText").text, "Found The Enemy");
        EXPECT_EQ(viewtest::Part<engine::Label>(*match, "enemyNameText").text, ladder->EnemyName());
        EXPECT_FALSE(Shown(&viewtest::Part<engine::Label>(*match, "countDownText")));
        // The two waits close in on the two seconds from both sides: at 1.9 s the battle view must
        // not be open yet, and at 2.1 s it must have replaced the match screen.
        Seconds(1.9f);
        EXPECT_FALSE(ViewShown(UIName::PVP_MENU));
        Seconds(0.2f);
        EXPECT_FALSE(ViewShown(UIName::PVP_MATCHING_POPUP));
        ASSERT_TRUE(ViewShown(UIName::PVP_MENU));
        CloseEverything();
        Frame();
    }
    // A set keeps each value once, so more than one element means that at least two seeds gave
    // different waits.
    EXPECT_GT(std::set<int>(waits.begin(), waits.end()).size(), 1u) << "the wait is drawn, not fixed";
}

// Which showcase and icons a side shows for its army.
TEST_F(PVPScreensTest, ASideShowsItsBestUnitsAsIcons) {
    struct Case {
        const char* layout;
        const char* showcase;
        bool icon0, icon1, icon2;
    };
    // The showcase is the unit with the highest level, whichever row it stands in. Three units of
    // the same id, as in the second case, fill one icon and not three. A board without units shows
    // no icon and has no showcase.
    const Case cases[] = {
        {",,V2,, ,,V4,, ,V1,,,", "V4", false, true, true},
        {",,K2,, ,,K2,, ,K2,,,", "K2", true, false, false},
        {",,K5,, ,,V3,, ,K1,,,", "K5", true, true, true},
        {",,,, ,,,, ,,,,", "", false, false, false},
    };
    ladder->Unlock(false);
    auto& match = Open<PVPMatchPopup>(UIName::PVP_MATCHING_POPUP);
    MatchSide enemy = SideOf(match, "enemy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        std::string why;
        auto grid = GridData::Create(units, c.layout, &why);
        ASSERT_TRUE(grid) << why;
        // UpdateUI fills the parts it is given and returns the showcase unit, or null for an empty
        // board, which the next line turns into an empty id. No frame runs inside this loop, so
        // the popup's own search cannot change the parts between the call and the checks.
        const UnitData* showcase = match.UpdateUI(*grid, enemy.icons, enemy.showcase, enemy.name, "Foe");
        EXPECT_EQ(showcase ? showcase->id : std::string{}, c.showcase);
        EXPECT_EQ(Shown(enemy.icons[0]), c.icon0);
        EXPECT_EQ(Shown(enemy.icons[1]), c.icon1);
        EXPECT_EQ(Shown(enemy.icons[2]), c.icon2);
    }
}

TEST_F(PVPScreensTest, BestUnitsOfEqualLevelShareTheShowcase) {
    auto& match = Open<PVPMatchPopup>(UIName::PVP_MATCHING_POPUP);
    MatchSide user = SideOf(match, "user");
    // Two units of level 3, K3 and V3, so the level alone cannot decide.
    auto grid = GridData::Create(units, ",,K3,, ,,V3,, ,,,,");
    ASSERT_TRUE(grid);
    engine::Random::InitState(11);
    int ranged = 0;
    // The showcase is drawn anew at every call, and each V3 adds one. An even draw gives about 100
    // of 200; the bounds of 60 and 140 leave wide room for chance yet fail a draw that clearly
    // favours one unit.
    for (int i = 0; i < 200; ++i)
        ranged += match.UpdateUI(*grid, user.icons, user.showcase, user.name, "Me")->id == "V3";
    EXPECT_GT(ranged, 60);
    EXPECT_LT(ranged, 140);
}

// The battle view counts ten seconds down, starts the battle a second after "BATTLE START", and the
// give-up works during the count.
TEST_F(PVPScreensTest, TheBattleViewCountsDownThenStartsTheBattle) {
    ladder->Unlock(false);
    SetPlayerBoard(",,K3,, ,,,, ,,,,");
    StartFightAtTheBattleView();
    auto& menu = Open<PVPMenu>(UIName::PVP_MENU);
    // The count starts from Init: the label must read "10" right after it, although the view has
    // already been open for a second.
    menu.Init("Foe");
    EXPECT_EQ(viewtest::Part<engine::Label>(menu, "enemyNameText").text, "Foe");
    std::vector<std::string> shown{viewtest::Part<engine::Label>(menu, "countDownText").text};
    // Samples once a second, which makes eleven texts with the first one. The game must still be
    // in its home state at each of them, including the tenth second, when "BATTLE START" appears.
    for (int s = 1; s <= PVPMenu::COUNT_DOWN_TIME; ++s) {
        Seconds(1);
        shown.push_back(viewtest::Part<engine::Label>(menu, "countDownText").text);
        EXPECT_EQ(game->GameState.Value(), EGameState::Home) << "at " << s << " s";
    }
    const std::vector<std::string> expected{"10", "9", "8", "7", "6",           "5",
                                            "4",  "3", "2", "1", "BATTLE START"};
    EXPECT_EQ(shown, expected);
    // The bar belongs to the battle, so it stays hidden through the count and takes the place of
    // the count group when the battle starts.
    EXPECT_FALSE(Shown(&viewtest::PartObject(menu, "bar")));
    Seconds(1);
    EXPECT_NE(game->GameState.Value(), EGameState::Home) << "the battle starts 11 s after the count began";
    EXPECT_FALSE(Shown(&viewtest::PartObject(menu, "countDownGroup")));
    EXPECT_TRUE(Shown(&viewtest::PartObject(menu, "bar")));
}

TEST_F(PVPScreensTest, GivingUpDuringTheCountStartsNoBattleAndReturnsToTheLadder) {
    ladder->Unlock(false);
    SetPlayerBoard(",,K3,, ,,,, ,,,,");
    StartFightAtTheBattleView();
    auto& menu = Open<PVPMenu>(UIName::PVP_MENU);
    menu.Init("Foe");
    Seconds(3);
    Press(&viewtest::Part<engine::Button>(menu, "surrenderButton"));
    // Three seconds have passed and ten more follow, 13 in all. That is beyond the 11 s at which
    // the battle would have begun, so a count that outlived its closed view would show in the game
    // state.
    Seconds(PVPMenu::COUNT_DOWN_TIME);
    EXPECT_FALSE(ViewShown(UIName::PVP_MENU));
    EXPECT_TRUE(ViewShown(UIName::PVP_RANKING_POPUP));
    EXPECT_EQ(game->GameState.Value(), EGameState::Home) << "the closed view's count started nothing";
    EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);
    EXPECT_EQ(ladder->Energy(), PVPManager::MAX_ENERGY - 1) << "the fight was spent";
}

// The bar's shares of the living units for the dead counts (3 player units against 2).
TEST_F(PVPScreensTest, TheBattleBarShowsEachSidesShareOfTheLiving) {
    struct Case {
        int playerDead, enemyDead;
        float blue;
        bool blueMarker;
    };
    // Blue is the player's living units over all the living. From 3 against 2: no dead gives 3/5 =
    // 0.6, one player unit dead gives 2/4 = 0.5, two give 1/3. With both enemies dead as well it
    // is 1/1, and with nobody alive, where the division has no meaning, it is 0.5.
    const Case cases[] = {
        {0, 0, 0.6f, true},      {1, 0, 0.5f, true},                      // a tie shows blue
        {2, 0, 1.0f / 3, false}, {2, 2, 1.0f, true}, {3, 2, 0.5f, true},  // nobody left: even
    };
    // The bar needs the sizes of the two armies and not the units, so null entries will do. They
    // are set before the view opens because the bar's first values come from them.
    battle->PlayerUnits.assign(3, nullptr);
    battle->EnemyUnits.assign(2, nullptr);
    auto& menu = Open<PVPMenu>(UIName::PVP_MENU);
    // The bar is shown by hand, as no battle runs here to do it. The fills are checked with no
    // frame in between, so the first values must be set directly and not reached by a tween.
    viewtest::PartObject(menu, "bar").SetActive(true);
    auto* bar = viewtest::PartObject(menu, "bar").GetComponent<PVPBattleBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(viewtest::Part<engine::Image>(*bar, "blueFill").FillAmount(), 0.6f)
        << "set at once when shown";
    EXPECT_FLOAT_EQ(viewtest::Part<engine::Image>(*bar, "redFill").FillAmount(), 0.4f);
    const float left = viewtest::PartRect(*bar, "leftPos").AnchoredPosition().x,
                right = viewtest::PartRect(*bar, "rightPos").AnchoredPosition().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerDead) + " / " + std::to_string(c.enemyDead));
        // The two numbers are totals of the dead, not additions: {2, 0} followed by {2, 2} means
        // two dead on either side.
        BattleManager::OnUnitDeadCountChanged(c.playerDead, c.enemyDead);
        // The extra 0.05 s, three frames, carries the wait past the end of the tween, so the final
        // values are compared.
        Seconds(PVPBattleBar::TWEEN_SECONDS + 0.05f);
        EXPECT_NEAR(viewtest::Part<engine::Image>(*bar, "blueFill").FillAmount(), c.blue, 1e-4);
        EXPECT_NEAR(viewtest::Part<engine::Image>(*bar, "redFill").FillAmount(), 1 - c.blue, 1e-4);
        // The marker stands at the blue share of the way from leftPos to rightPos: at 0.5 it is in
        // the middle, and at 1 on the right end.
        EXPECT_NEAR(
            viewtest::Part<engine::Image>(*bar, "pointImage").GetRectTransform()->AnchoredPosition().x,
            left + c.blue * (right - left), 0.01);
        EXPECT_EQ(bar->IsBlueAhead(), c.blueMarker);
        // The marker is light blue while the player leads, light red while the enemy does.
        EXPECT_EQ(
            viewtest::Part<engine::Image>(*bar, "pointImage").sprite.color,
            c.blueMarker ? engine::Color::FromBytes(150, 200, 255) : engine::Color::FromBytes(255, 160, 150));
    }
}

// The result pays the ladder's points once, flies them to the point bar, and goes home to the ladder
// popup over the current campaign level without moving the level on.
TEST_F(PVPScreensTest, TheResultPopupPaysPointsOnceAndReturnsToTheLadder) {
    struct Case {
        const char* name;
        bool isWin;
        bool viaWheel;
        int particles;
    };
    const Case cases[] = {
        {"collect", true, false, 3}, {"wheel", true, true, 6}, {"lost, collect", false, false, 3}};
    ladder->Unlock(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each pass, since the ladder's points add up over the three cases.
        const int level = profile->CurLevel();
        const int before = ladder->Point();
        StartFightAtTheBattleView();
        // The result has to be in place before the popup opens, because the size of the reward
        // depends on it: 50, 60, 70 or 80 for a win and 15, 20 or 25 for a loss.
        battle->IsPlayerWin = c.isWin;
        auto& popup = Open<PVPResultPopup>(UIName::PVP_RESULT_POPUP);
        const int reward = popup.RewardCoin();
        if (c.isWin)
            EXPECT_TRUE(reward >= 50 && reward <= 80 && reward % 10 == 0) << reward;
        else
            EXPECT_TRUE(reward >= 15 && reward <= 25 && reward % 5 == 0) << reward;
        EXPECT_EQ(viewtest::Part<engine::Label>(popup, "collectButton/label").text,
                  "COLLECT +" + std::to_string(reward));
        int mul = 1;
        if (c.viaWheel) {
            Press(&viewtest::Part<engine::Button>(popup, "adsButton"));
            Frames(rewardedtest::AD_FRAMES);
            // The wheel's multiplier is not known beforehand, so it is worked out from the points
            // gained: a reward of 60 and a gain of 180 give 3. The gain must be a whole multiple
            // of the reward, or the division would hide a wrong payment.
            mul = ladder->Point() - before;
            ASSERT_EQ(mul % reward, 0);
            mul /= reward;
            EXPECT_GE(mul, 2);
        } else {
            // The collect button comes after a delay, and Press fails on a button that is not yet
            // shown or usable.
            Seconds(ResultPopup::COLLECT_BUTTON_DELAY + 0.1f);
            Press(&viewtest::Part<engine::Button>(popup, "collectButton"));
        }
        EXPECT_EQ(ladder->Point(), before + mul * reward);
        // The points are already in the record while the displayed number still has its old value;
        // the two must agree again once the ladder popup is back.
        EXPECT_EQ(ladder->DisplayPoint(), before) << "the bar catches up as the points land";
        auto flights = ui->GetOpenedViewsWithIdentifier(UIName::PVP_POINT_FLY_UI);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(dynamic_cast<CoinFlyUI*>(flights.front())->ParticleCount(), c.particles);
        // Calls the handler directly, so the payment must be guarded by the popup itself and not
        // by the state of the button.
        viewtest::Part<engine::Button>(popup, "collectButton")
            .onClick();  // a second press while the points fly
        EXPECT_EQ(ladder->Point(), before + mul * reward) << "paid once";

        // Up to 600 frames, ten seconds, for the flight and the way home.
        ASSERT_TRUE(RunUntil([&] { return ViewShown(UIName::PVP_RANKING_POPUP); }, 600));
        EXPECT_EQ(ladder->DisplayPoint(), ladder->Point());
        EXPECT_FALSE(ViewShown(UIName::PVP_RESULT_POPUP));
        // The mode is back to Normal, while the last mode still records that the player came from
        // the ladder.
        EXPECT_EQ(game->GameMode.Value(), EGameMode::Normal);
        EXPECT_EQ(game->LastGameMode.Value(), EGameMode::PVP);
        EXPECT_EQ(profile->CurLevel(), level) << "a ladder win never moves the campaign on";
        CloseEverything();
        Frames(2);
    }
}

}  // namespace
}  // namespace Quillfen
