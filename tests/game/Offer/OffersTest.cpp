/*
 * Checks the offers a player is given: flying coin and unit offers, bubbles that stand on empty
 * cells, and the weighted table that units are drawn from. OffersTest builds the bubble manager
 * into a small game scene; its tests drive the offers by direct calls, taps and passing frames,
 * then read the result from the profile, the slots and the ready flags. GachaConfigTest needs no
 * scene: it feeds short texts to the table and draws from it. Random seeds are set where a test
 * counts draws, so those counts repeat.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "framework/ConfigSO/ConfigTableError.h"
#include "framework/UI/UIManager.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Main/Define.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/Offer/FlyOffersManager.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "game/UI/Result/MergeUnitPopup.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/ProfileFixture.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

constexpr const char* BUBBLE_PATH = "Test/BubbleOfferButton";

// The board in miniature with the offer managers; the rewarded-ad gate answers as the test says.
class OffersTest : public testing_flow::FlowFixture {
protected:
    // The bubble's template has to be registered before Load asks for it by path, and the offer
    // manager has to be in the world before the main scene is completed and the first frames run.
    OffersTest() {
        engine::Templates::Register(BUBBLE_PATH, BubbleOfferButton::Build);
        {
            engine::World::BuildScope build(*world);
            offers = &engine::GameObject::Create("Offers").AddComponent<UnitBubbleOfferManager>(
                engine::Templates::Load(BUBBLE_PATH));
        }
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);
    }
    // The world ends while the template is still registered, so whatever was built from it is gone
    // before its path is.
    ~OffersTest() override {
        world.reset();
        engine::Templates::Unregister(BUBBLE_PATH);
    }
    // The board is three rows of five cells, numbered 0 to 14 row by row.
    int BubbleCount() const {
        int n = 0;
        for (int i = 0; i < 15; ++i) n += PlayerSlot(i).HasBubbleOffer ? 1 : 0;
        return n;
    }
    // Gives the bubble with the lowest cell number and null when there is none, so tests that show
    // one offer check for null before they use it.
    Slot* BubbleSlot() const {
        for (int i = 0; i < 15; ++i)
            if (PlayerSlot(i).HasBubbleOffer) return &PlayerSlot(i);
        return nullptr;
    }
    int UnitCount() const {
        int n = 0;
        for (int i = 0; i < 15; ++i) n += PlayerSlot(i).HasUnit() ? 1 : 0;
        return n;
    }

    UnitBubbleOfferManager* offers = nullptr;
    rewardedtest::RewardedAds ads{*world};
};

TEST_F(OffersTest, FourCoinOffersThenOneUnitOfferRoundAndRound) {
    FlyOffersManager& fly = *FlyOffersManager::I();
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        // Both flags are cleared before each start, so whichever is on afterwards belongs to this
        // start. A round is five starts, four for coins and one for units; ten starts show that it
        // begins again.
        fly.IsCoinOfferReady.SetValue(false);
        fly.IsUnitOfferReady.SetValue(false);
        fly.StartFlyOffer();
        ASSERT_NE(fly.IsCoinOfferReady.Value(), fly.IsUnitOfferReady.Value()) << "offer " << i;
        seen += fly.IsCoinOfferReady.Value() ? 'c' : 'u';
    }
    EXPECT_EQ(seen, "ccccuccccu");
}

// Four amounts are possible, from 2 * 160 = 320 to 5 * 160 = 800. The forty seeds have to bring
// out each of them: four different keys, all from the allowed values, leave none missing.
TEST_F(OffersTest, ACoinOfferIsAMultipleOfTheMeanPriceAndPaysOnceWhatItShowed) {
    FlyOffersManager& fly = *FlyOffersManager::I();
    std::map<int, int> amounts;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        amounts[fly.CalculateCurrentCoinOffer()]++;
    }
    // Both prices are 160 on a fresh profile: 2, 3, 4 or 5 times 160.
    EXPECT_EQ(amounts.size(), 4u);
    for (const auto& [amount, count] : amounts)
        EXPECT_TRUE(amount == 320 || amount == 480 || amount == 640 || amount == 800) << amount;

    fly.StartCoinOffer();
    const int shown = fly.CurrentCoinOffer();
    const int before = profile->Coin();
    fly.ClaimCoinOffer();
    fly.ClaimCoinOffer();  // a second tap of a stale popup
    EXPECT_EQ(profile->Coin(), before + shown);
    EXPECT_FALSE(fly.IsCoinOfferReady.Value());
}

TEST_F(OffersTest, TheUnitOfferIsOneLevelBelowTheBestOfEachFamilyAndPlacesItsPairOnce) {
    struct Case {
        int meleeHighest, rangedHighest, meleeLevel, rangedLevel;
    };
    // A best of 5 offers level 4 and a best of 7 offers level 6, while 1 and 0 both give level 1,
    // the floor. Melee goes 5, 0, 2 over the cases, so the last expected 1 needs the update to
    // store a smaller number too.
    const Case cases[] = {{5, 1, 4, 1}, {0, 0, 1, 1}, {2, 7, 1, 6}};
    FlyOffersManager& fly = *FlyOffersManager::I();
    for (const Case& c : cases) {
        profile->UpdateHighestUnitLevel(EUnitType::Melee, c.meleeHighest);
        profile->UpdateHighestUnitLevel(EUnitType::Ranged, c.rangedHighest);
        auto offer = fly.CalculateUnitOffer();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->meleeUnit->level, c.meleeLevel) << c.meleeHighest;
        EXPECT_EQ(offer->rangedUnit->level, c.rangedLevel) << c.rangedHighest;
        EXPECT_EQ(offer->meleeUnit->type, EUnitType::Melee);
        EXPECT_EQ(offer->rangedUnit->type, EUnitType::Ranged);
    }
    fly.StartUnitOffer();
    const int before = UnitCount();
    fly.ClaimUnitOffer();
    fly.ClaimUnitOffer();
    EXPECT_EQ(UnitCount(), before + 2);
    EXPECT_FALSE(fly.IsUnitOfferReady.Value());
}

// Earned while there is no board to stand on (the game scene is away): the pair waits in the free
// queues, as a full board's units do.
TEST_F(OffersTest, AUnitOfferClaimedOnAFullBoardQueuesItsPair) {
    FlyOffersManager& fly = *FlyOffersManager::I();
    fly.StartUnitOffer();
    ASSERT_TRUE(fly.IsUnitOfferReady.Value());
    // A copy taken before the claim, since the ids are compared after the claim has ended the
    // offer.
    const FlyUnitOfferReward offer = fly.GetFlyUnitOfferReward();
    SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,K1,K1");
    ASSERT_TRUE(controller->IsFullSlot.Value());
    fly.ClaimUnitOffer();
    fly.ClaimUnitOffer();
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{offer.meleeUnit->id});
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Ranged), std::vector<std::string>{offer.rangedUnit->id});
    EXPECT_FALSE(fly.IsUnitOfferReady.Value());
}

TEST_F(OffersTest, ABubbleStandsFiveSecondsOnAnEmptyCellCountingDown) {
    // Levels count from 0, so 2 is the third level, the first one at which a bubble is shown.
    profile->SetCurLevel(2);
    offers->ShowOffer(*units.GetUnitData("K2"));
    Slot* slot = BubbleSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(BubbleCount(), 1);
    EXPECT_FALSE(slot->HasUnit());
    ASSERT_EQ(offers->CurrentBubbleOffers().size(), 1u);
    BubbleOfferButton& bubble = *offers->CurrentBubbleOffers()[0];
    EXPECT_EQ(bubble.Unit()->UnitData()->id, "K2");
    EXPECT_EQ(viewtest::Part<engine::TextRenderer>(bubble, "timeText").text, "5");
    // The text drops to whole seconds: one frame in, a little under 5 is left and it reads 4.
    Frame();
    EXPECT_EQ(viewtest::Part<engine::TextRenderer>(bubble, "timeText").text, "4");
    // This makes 291 frames with the one above, just short of the 300 that five seconds take at 60
    // a second; the next 20 go past it.
    Frames(60 * 5 - 10);
    EXPECT_EQ(BubbleCount(), 1);
    Frames(20);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_TRUE(offers->CurrentBubbleOffers().empty());
}

TEST_F(OffersTest, NoBubbleBeforeTheThirdLevelOrAwayFromHome) {
    for (int level : {0, 1}) {
        profile->SetCurLevel(level);
        offers->ShowOffer(*units.GetUnitData("K2"));
        EXPECT_EQ(BubbleCount(), 0) << level;
    }
    profile->SetCurLevel(4);
    offers->ShowOffer(*units.GetUnitData("K2"));
    offers->ShowOffer(*units.GetUnitData("V3"));
    EXPECT_EQ(BubbleCount(), 2);
    game->GameState.SetValue(EGameState::PreBattle);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_TRUE(offers->CurrentBubbleOffers().empty());
}

TEST_F(OffersTest, ATappedBubblePaysItsUnitOnlyAfterAnEarnedAdAndOnlyOnce) {
    profile->SetCurLevel(3);
    offers->ShowOffer(*units.GetUnitData("V2"));
    Slot* slot = BubbleSlot();
    ASSERT_NE(slot, nullptr);
    const int before = UnitCount();

    // The board hands a tap on the bubble's cell to the offer; that ad is closed early.
    rewardedtest::RewardedAds::Next(sdk::EShowOutcome::ClosedEarly);
    PointerFrame(engine::PlatformEvent::Kind::PointerDown, ScreenOf(*slot));
    PointerFrame(engine::PlatformEvent::Kind::PointerUp, ScreenOf(*slot));
    IdleFrames(rewardedtest::AD_FRAMES);
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 1);
    EXPECT_EQ(BubbleCount(), 1) << "an ad not earned leaves the bubble";
    EXPECT_EQ(UnitCount(), before);

    // Tapped again late in the bubble's five seconds, twice while the ad plays; the reward of this
    // ad comes after the bubble has run out: the unit is still owed.
    IdleFrames(60 * 4 + 30);
    rewardedtest::RewardedAds::Next({sdk::EShowOutcome::RewardAfterClose, 0.9f});
    // Two ads are shown by the end, the early-closed one and one for these two claims, so the
    // second claim must start nothing while an ad is playing.
    offers->Claim(*slot);
    offers->Claim(*slot);
    // At least four and a half of the five seconds have gone, so these 30 frames see the bubble
    // out while the reward is still to come. The 60 after them bring it.
    IdleFrames(30);
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 2);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_EQ(UnitCount(), before);
    IdleFrames(60);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("BubbleUnitOffer"), 1);
    EXPECT_EQ(UnitCount(), before + 1);
    int found = 0;
    for (int i = 0; i < 15; ++i)
        if (PlayerUnitAt(i) && PlayerUnitAt(i)->UnitData()->id == "V2") ++found;
    EXPECT_EQ(found, 1);
}

// The popup of a first merge into a unit offers a unit of the merged row once it has closed.
TEST_F(OffersTest, AFirstMergesPopupOffersTheMergedUnitOnceItHasClosed) {
    profile->SetCurLevel(3);
    SetPlayerBoard(",,,, ,,,, K1,K1,,,");
    DragCell(PlayerSlot(10), PlayerSlot(11));
    Oxbrace::BaseUIView* view = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(Define::UIName::MERGE_UNIT_POPUP, &view));
    IdleFrames(60);  // it has popped in
    EXPECT_EQ(BubbleCount(), 0);
    viewtest::Part<engine::Button>(*view, "okButton").onClick.Invoke();
    IdleFrames(60);
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    ASSERT_EQ(offers->CurrentBubbleOffers().size(), 1u);
    EXPECT_EQ(offers->CurrentBubbleOffers()[0]->Unit()->UnitData()->id, "K1");
}

TEST_F(OffersTest, PuttingAUnitOnABubbleEndsIt) {
    profile->SetCurLevel(3);
    offers->ShowOffer(*units.GetUnitData("K2"));
    Slot* slot = BubbleSlot();
    ASSERT_NE(slot, nullptr);
    // The unit goes straight onto the bubble's cell, and a cell must not keep its offer once it is
    // taken.
    controller->SpawnPlayerUnit(*units.GetUnitData("K1"), slot);
    ASSERT_TRUE(slot->HasUnit());
    EXPECT_FALSE(slot->HasBubbleOffer);
    EXPECT_TRUE(offers->CurrentBubbleOffers().empty());
}

// ---------------------------------------------------------------- gacha table

class GachaConfigTest : public ::testing::Test, protected Quillfen::testing_profile::ShippedTables {
protected:
    // Ids in a row are looked up among the units, so they are set before a text is loaded. The
    // units belong to a base class and outlive the table that points to them.
    GachaConfigTest() { gacha.SetUnitConfigSO(&units); }
    GachaConfigSO gacha;
};

TEST_F(GachaConfigTest, RowsAreDrawnByWeightAndUnitsEvenlyWithinARow) {
    // The weights add up to 10: K1 gets 6/10, the second row 3/10 split evenly into 0.15 for V1
    // and for V2, and K3 1/10.
    gacha.LoadFromText("id\tunitIds\tratio\n1\tK1\t6\n2\tV1, V2\t3\n3\tK3\t1\n", "gacha.tsv");
    engine::Random::InitState(1234);
    std::map<std::string, int> drawn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) drawn[gacha.DrawUnitId()]++;
    EXPECT_NEAR(drawn["K1"] / double(draws), 0.6, 0.02);
    EXPECT_NEAR(drawn["V1"] / double(draws), 0.15, 0.02);
    EXPECT_NEAR(drawn["V2"] / double(draws), 0.15, 0.02);
    EXPECT_NEAR(drawn["K3"] / double(draws), 0.1, 0.02);
    // Looking up a missing key above adds it, so 4 here means that no other id was drawn.
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(GachaConfigTest, BadRowsAreRefusedNamingTheColumn) {
    struct Case {
        const char* row;
        const char* column;
    };
    // The first case is about the table as a whole and is known by its message instead of a
    // column; the rest are a negative weight, a gap in the id list, an unknown id and no ids.
    const Case cases[] = {{"1\tK1\t0\n2\tV1\t0", "every weight is 0"},
                          {"1\tK1\t-2", "ratio"},
                          {"1\tK1,,V1\t1", "unitIds"},
                          {"1\tQ9\t1", "unitIds"},
                          {"1\t\t1", "unitIds"}};
    for (const Case& c : cases) {
        try {
            gacha.LoadFromText(std::string("id\tunitIds\tratio\n") + c.row + "\n", "gacha.tsv");
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const Oxbrace::ConfigTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << e.what();
        }
    }
}

TEST_F(GachaConfigTest, TheShippedTableLoads) {
    gacha.Load();
    EXPECT_FALSE(gacha.GachaDatas().empty());
}

}  // namespace
}  // namespace Quillfen
