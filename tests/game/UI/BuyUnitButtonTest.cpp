/*
 * Exercises the two buy buttons of the home screen: which of four faces each one shows, and what a
 * press costs and yields. Coins, free queues and the last battle's result go in through the
 * profile and battle objects. The controller turns them into button states, and the tests read
 * back the active face groups, the board and the balance. The loss offer is static on the
 * controller and outlives a single showing of the row. Tests that use the row prepare the profile
 * first and then show it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Main/CoinCalculator.h"
#include "game/UI/Unit/BuyGroup.h"
#include "game/UI/Unit/BuyUnitButton.h"
#include "game/UI/Unit/BuyUnitButtonController.h"
#include "tests/game/Core/FlowFixture.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/Main/RewardedAdsKit.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

using EState = BuyUnitButton::EState;
using EOfferType = BuyUnitButtonController::EOfferType;

// The home screen's buy row: two buttons with their four faces under a controller, on the miniature
// game scene with the game's rewarded ads.
class BuyUnitButtonTest : public testing_flow::FlowFixture {
protected:
    BuyUnitButtonTest() {
        // Started ahead of the frames below, because the ad facade's Start runs in them.
        ads.Start();
        Quillfen::testing_main::CompleteMainScene();
        Frames(3);  // Start: the level's army, the saved board and the ad facade
        // One ranged purchase is booked up front. The prices have to differ, since several tests
        // hand out coins that pay for melee but leave ranged short.
        profile->ModifyBuyUnitCount(EUnitType::Ranged, 1);  // melee 160, ranged 288
        engine::World::BuildScope build(*world);
        row = &engine::GameObject::Create<engine::RectTransform>("buyRow");
        // Kept inactive while the buttons and the controller are put together, so the row first
        // comes alive complete, in ShowRow.
        row->SetActive(false);
        melee = &MakeButton("buyMeleeUnitButton", EUnitType::Melee);
        ranged = &MakeButton("buyRangedUnitButton", EUnitType::Ranged);
        buyController = &row->AddComponent<BuyUnitButtonController>(
            BuyUnitButtonController::Parts{.buyMeleeUnitButton = melee, .buyRangedUnitButton = ranged});
    }

    BuyUnitButton& MakeButton(const char* name, EUnitType type) {
        return BuyUnitButton::Build(&row->transform(), name, type, {}, {340, 190});
    }

    // The extra frame lets the newly activated row start up before a test reads its faces.
    void ShowRow() {
        row->SetActive(true);
        Frame();
    }
    // The battle count has to rise along with the loss: showing the row again with an unchanged
    // count brings no new offer.
    void LoseABattle() {
        battle->BattleCount += 1;
        battle->IsPlayerWin = false;
    }
    // Uses ActiveSelf, so it tells which groups the button switched on even while the row is
    // hidden. The order has to match FaceOf.
    static std::vector<bool> Faces(const BuyUnitButton& b) {
        return {viewtest::PartObject(b, "normalGroup").ActiveSelf(),
                viewtest::PartObject(b, "adsGroup").ActiveSelf(),
                viewtest::PartObject(b, "freeGroup").ActiveSelf(),
                viewtest::PartObject(b, "offerGroup").ActiveSelf()};
    }
    // One entry is true for each state; Free, for example, gives false, false, true, false.
    // Comparing the whole vector also catches two faces being on at once.
    static std::vector<bool> FaceOf(EState state) {
        return {state == EState::Normal, state == EState::Ads, state == EState::Free, state == EState::Offer};
    }
    // Counts board cells only; a unit waiting in the free queue is not included.
    int Count(const char* id) const {
        int n = 0;
        for (int i = 0; i < Grid::SLOT_COUNT; ++i) n += PlayerIdAt(i) == id ? 1 : 0;
        return n;
    }
    // Looked up anew on each call, because the price climbs with purchases. A test that needs the
    // old price has to save it before buying.
    int Price(EUnitType type) const { return CoinCalculator::GetUnitPrice(type); }

    engine::GameObject* row = nullptr;
    BuyUnitButton* melee = nullptr;
    BuyUnitButton* ranged = nullptr;
    BuyUnitButtonController* buyController = nullptr;
    // Presses the button for an ad that plays out as given.
    void PressForAnAd(BuyUnitButton& button, sdk::EShowOutcome outcome) {
        // The outcome must be set before the click, since the click starts the ad. The wait then
        // depends on the outcome, as an ad closed early has its own frame count.
        rewardedtest::RewardedAds::Next(outcome);
        button.GetComponent<engine::Button>()->onClick.Invoke();
        Frames(outcome == sdk::EShowOutcome::Completed ? rewardedtest::AD_FRAMES
                                                       : rewardedtest::UNEARNED_AD_FRAMES);
    }

    // Members are constructed before the constructor body runs, so the ads exist when it calls
    // Start, and the base fixture has already made the world they need.
    rewardedtest::RewardedAds ads{*world};
};

// The face of each family by the coins, its free queue and the last battle's result.
TEST_F(BuyUnitButtonTest, FaceTable) {
    struct Case {
        const char* name;
        // With melee at 160 and ranged at 288, 0 gives 160 coins, enough for melee alone; -1 gives
        // 159, enough for neither.
        int coinsOverMelee;  // coins = melee price + this
        bool meleeQueued;
        bool rangedQueued;
        bool lost;
        EState melee;
        EState ranged;
    };
    // Melee is priced below ranged, so coins between the two afford only melee.
    const Case cases[] = {
        {"melee only affordable", 0, false, false, false, EState::Normal, EState::Ads},
        {"both affordable", 100000, false, false, false, EState::Normal, EState::Normal},
        {"neither affordable", -1, false, false, false, EState::Ads, EState::Ads},
        {"a queued unit wins over the coins", -1, true, false, false, EState::Free, EState::Ads},
        {"queued ranged, rich", 100000, false, true, false, EState::Normal, EState::Free},
        {"after a loss the short family gets the offer", 0, false, false, true, EState::Normal,
         EState::Offer},
        {"after a loss an affordable row gets none", 100000, false, false, true, EState::Normal,
         EState::Normal},
        {"after a loss a queued family is not short", 0, true, false, true, EState::Free, EState::Offer},
    };
    // Guards the premise of the table: with equal prices no amount of coins could pay for melee
    // alone.
    ASSERT_LT(Price(EUnitType::Melee), Price(EUnitType::Ranged));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offer is static, so without the reset one left by a case with a lost battle would
        // reach into the next.
        BuyUnitButtonController::ResetOffer();
        battle->BattleCount = c.lost ? 1 : 0;
        battle->IsPlayerWin = !c.lost;
        // Hidden while the queues and coins change, so the faces are worked out from the finished
        // setup when the row is shown, not from the steps in between.
        row->SetActive(false);
        // Asks for the queue again after each removal and takes its current front, so the loop
        // does not iterate over a container that shrinks under it.
        for (EUnitType type : {EUnitType::Melee, EUnitType::Ranged})
            while (!profile->GetFreeUnitQueue(type).empty())
                profile->RemoveFreeUnit(*units.GetUnitData(profile->GetFreeUnitQueue(type).front()));
        if (c.meleeQueued) profile->CacheFreeUnit(*units.GetUnitData("K3"));
        if (c.rangedQueued) profile->CacheFreeUnit(*units.GetUnitData("V2"));
        profile->SetCoin(Price(EUnitType::Melee) + c.coinsOverMelee);
        ShowRow();
        EXPECT_EQ(Faces(*melee), FaceOf(c.melee));
        EXPECT_EQ(Faces(*ranged), FaceOf(c.ranged));
        if (c.melee == EState::Normal) {
            EXPECT_EQ(viewtest::Part<engine::Label>(*melee, "buttonText").text,
                      CoinCalculator::GetNumberText(Price(EUnitType::Melee), 10000));
        }
        if (c.meleeQueued) {
            EXPECT_EQ(melee->GetUnitData()->id, "K3");  // the icon is the queued unit's
        }
    }
}

// The loss offer, once on a button, stays there when a unit of that family is queued later: it
// overrides the Free face.
TEST_F(BuyUnitButtonTest, TheOfferSitsOnAQueuedFamilysButtonToo) {
    profile->SetCoin(Price(EUnitType::Melee));  // ranged is short
    LoseABattle();
    ShowRow();
    ASSERT_EQ(ranged->State(), EState::Offer);
    // The order matters: in the table above, a family queued before the row is shown does not
    // count as short and gets no offer.
    profile->CacheFreeUnit(*units.GetUnitData("V2"));
    EXPECT_EQ(Faces(*ranged), FaceOf(EState::Offer));
    EXPECT_EQ(Faces(*melee), FaceOf(EState::Normal));
}

// The Free face hands out the queue's units in order, for nothing: no coins, no ad.
TEST_F(BuyUnitButtonTest, TheFreeFacePlacesTheQueuedUnitsInOrder) {
    profile->SetCoin(0);
    profile->CacheFreeUnit(*units.GetUnitData("K3"));
    profile->CacheFreeUnit(*units.GetUnitData("K2"));
    ShowRow();
    ASSERT_EQ(melee->State(), EState::Free);
    // Kept for comparison by difference, so units already on the board do not matter.
    const int k3 = Count("K3"), k2 = Count("K2");

    melee->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Count("K3"), k3 + 1);
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Melee), std::vector<std::string>{"K2"});
    // K3 has left the queue and K2 has moved to its front, so the face stays Free but now stands
    // for another unit.
    EXPECT_EQ(melee->State(), EState::Free);
    EXPECT_EQ(melee->GetUnitData()->id, "K2");

    melee->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Count("K2"), k2 + 1);
    EXPECT_TRUE(profile->GetFreeUnitQueue(EUnitType::Melee).empty());
    // With the queue empty the button goes by the coins again, and a balance of 0 leads to the ad
    // face.
    EXPECT_EQ(melee->State(), EState::Ads);
    EXPECT_EQ(profile->Coin(), 0);
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 0) << "no ad for a free unit";
}

// The Normal face reflects the balance at the last refresh, so the purchase checks the coins
// again: one coin short changes nothing, and enough coins pay exactly the price.
TEST_F(BuyUnitButtonTest, ABuyAtThePriceChecksTheCoinsAtTheClick) {
    profile->SetCoin(Price(EUnitType::Melee));
    ShowRow();
    ASSERT_EQ(melee->State(), EState::Normal);
    int before = Count("K1");

    // The face still says Normal when the balance drops behind its back (no event while hidden).
    row->SetActive(false);
    profile->SetCoin(Price(EUnitType::Melee) - 1);
    // Calls the controller with the state the hidden button still had. With a price of 160 and 159
    // coins the purchase is refused, and the refusal also brings the face up to date.
    buyController->OnButtonClicked(EUnitType::Melee, EState::Normal);
    EXPECT_EQ(profile->Coin(), Price(EUnitType::Melee) - 1);  // nothing spent, nothing below zero
    EXPECT_EQ(Count("K1"), before);
    EXPECT_EQ(melee->State(), EState::Ads);

    profile->SetCoin(Price(EUnitType::Melee) + 5);
    ShowRow();
    // Saved because the purchase raises the price. Here 165 coins at 160 leave 5, too few for the
    // next unit.
    int price = Price(EUnitType::Melee);
    melee->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(profile->Coin(), 5);
    EXPECT_EQ(profile->DisplayCoin(), 5);
    EXPECT_EQ(Count("K1"), before + 1);
    EXPECT_GT(Price(EUnitType::Melee), price);
    EXPECT_EQ(melee->State(), EState::Ads);  // the price rose above the balance
}

// A balance of 0 forces the ad face. Both ads count as shown, but only the completed one is earned
// and pays its two units, hence 2 shown against 1 earned.
TEST_F(BuyUnitButtonTest, ARewardedBuyGivesTwoAndOnlyWhenEarned) {
    profile->SetCoin(0);
    ShowRow();
    ASSERT_EQ(ranged->State(), EState::Ads);
    EXPECT_EQ(viewtest::Part<engine::Label>(*ranged, "adsText").text, "FREE +2");
    int before = Count("V1");
    PressForAnAd(*ranged, sdk::EShowOutcome::ClosedEarly);
    EXPECT_EQ(Count("V1"), before);
    PressForAnAd(*ranged, sdk::EShowOutcome::Completed);
    EXPECT_EQ(Count("V1"), before + 2);
    EXPECT_EQ(rewardedtest::RewardedAds::Shown(), 2);
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("BuyAdsUnit"), 1);
}

// Follows one offer through its life: placed after a loss, kept when the ad is closed early, spent
// on four units when the ad completes, and replaced only after another lost battle.
TEST_F(BuyUnitButtonTest, TheLossOfferIsUsedOnceAndClearedByTheNextBattle) {
    profile->SetCoin(0);
    LoseABattle();
    ShowRow();
    // Both short: exactly one of them pulses with the offer, the other keeps the ad face.
    bool onMelee = melee->State() == EState::Offer;
    // Either button may get the offer when both are short, so the presses below go through these
    // two names and work for both outcomes.
    BuyUnitButton& offered = onMelee ? *melee : *ranged;
    BuyUnitButton& other = onMelee ? *ranged : *melee;
    ASSERT_EQ(offered.State(), EState::Offer);
    EXPECT_EQ(other.State(), EState::Ads);
    EXPECT_EQ(viewtest::Part<engine::Label>(offered, "offerText").text, "FREE +4");
    const char* id = onMelee ? "K1" : "V1";
    int before = Count(id);

    PressForAnAd(offered, sdk::EShowOutcome::ClosedEarly);
    EXPECT_EQ(offered.State(), EState::Offer);  // not earned: the offer stays
    PressForAnAd(offered, sdk::EShowOutcome::Completed);
    EXPECT_EQ(Count(id), before + 4);
    EXPECT_EQ(BuyUnitButtonController::CurrentOfferType(), EOfferType::Used);
    EXPECT_EQ(offered.State(), EState::Ads);
    // The pulse changes the button's scale, so it has to be back at 1 or the button would stay at
    // a size from the middle of a pulse.
    EXPECT_EQ(offered.transform().LocalScale().x, 1);

    // Another home visit without a battle brings no new offer; a new lost battle does.
    row->SetActive(false);
    ShowRow();
    EXPECT_NE(melee->State(), EState::Offer);
    EXPECT_NE(ranged->State(), EState::Offer);
    row->SetActive(false);
    LoseABattle();
    ShowRow();
    EXPECT_TRUE(melee->State() == EState::Offer || ranged->State() == EState::Offer);
    // The ad closed early earned nothing and the second offer is not pressed, so one completed ad
    // remains.
    EXPECT_EQ(rewardedtest::RewardedAds::Earned("BuyAdsOfferUnit"), 1);
}

// The offer is not settled once and for all when the row appears: it stays None while both
// families are affordable and is placed later in the same visit.
TEST_F(BuyUnitButtonTest, AnOfferComesLaterInTheVisitWhenTheCoinsRunShort) {
    profile->SetCoin(100000);
    LoseABattle();
    ShowRow();
    EXPECT_EQ(BuyUnitButtonController::CurrentOfferType(), EOfferType::None);
    // The row is showing, so it reacts to this change at once. 160 coins still pay for melee but
    // not for ranged at 288, which makes ranged the only family that can take the offer.
    profile->SetCoin(Price(EUnitType::Melee));
    EXPECT_EQ(BuyUnitButtonController::CurrentOfferType(), EOfferType::Ranged);
    EXPECT_EQ(ranged->State(), EState::Offer);
    EXPECT_EQ(melee->State(), EState::Normal);
}

// BuyGroup shows either the two buy buttons or the sell target, depending on whether the board has
// room. The buttons still belong to the buy row, which stays hidden in this test, so the checks
// use ActiveSelf and not the state of the hierarchy.
TEST_F(BuyUnitButtonTest, AFullBoardSwapsTheButtonsForTheSellTarget) {
    auto& groupObject = engine::GameObject::Create("buyGroup");
    groupObject.SetActive(false);
    auto& sell = engine::GameObject::Create("refundIcon");
    groupObject.AddComponent<BuyGroup>(BuyGroup::Parts{.buyMeleeUnitButton = &melee->gameObject(),
                                                       .buyRangedUnitButton = &ranged->gameObject(),
                                                       .refundIcon = &sell});
    groupObject.SetActive(true);
    EXPECT_TRUE(melee->gameObject().ActiveSelf());
    EXPECT_FALSE(sell.ActiveSelf());

    // A rewarded four-unit buy into a board with two free cells: two placed, two queued.
    SetPlayerBoard("K1,K1,K1,K1,K1 K1,K1,K1,K1,K1 K1,K1,K1,,");
    // Three spawns meet two empty cells: the first two V1 are placed and the third goes to the
    // ranged queue, hence a size of 1.
    controller->SpawnPlayerUnit(*units.GetUnitData("V1"));
    controller->SpawnPlayerUnit(*units.GetUnitData("V1"));
    controller->SpawnPlayerUnit(*units.GetUnitData("V1"));
    EXPECT_EQ(profile->GetFreeUnitQueue(EUnitType::Ranged).size(), 1u);
    EXPECT_FALSE(melee->gameObject().ActiveSelf());
    EXPECT_FALSE(ranged->gameObject().ActiveSelf());
    EXPECT_TRUE(sell.ActiveSelf());
    groupObject.SetActive(false);
    SetPlayerBoard(",,,, ,,,, ,,,,");
    EXPECT_TRUE(sell.ActiveSelf());  // unsubscribed while hidden
    // Activation has to read the board as it is now, because the change to an empty board was made
    // while the group was not listening.
    groupObject.SetActive(true);
    EXPECT_TRUE(melee->gameObject().ActiveSelf());
    EXPECT_FALSE(sell.ActiveSelf());
}

}  // namespace
}  // namespace Quillfen
