#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenRects.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GamePlayer.h"

namespace {

// From the third level on, merging into a unit never owned before leaves a bubble with a unit of the
// merged row floating over an empty cell. It floats above its cell; a press where it is drawn takes it
// for an ad, which places its unit on the board.
TEST(BubbleOfferE2E, APressOnTheMiddleOfTheFloatingBubbleTakesItsUnit) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    ASSERT_EQ(player.IdAt(10), "V1");
    ASSERT_EQ(player.IdAt(14), "V1");

    player.DragCell(10, 14);  // the first V2
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    auto& offers = *Quillfen::UnitBubbleOfferManager::I();
    ASSERT_TRUE(run.RunUntil([&] { return offers.CurrentBubbleOffers().size() == 1; }, 120)) << "no bubble";
    Quillfen::BubbleOfferButton& bubble = *offers.CurrentBubbleOffers().front();
    Quillfen::Slot* cell = bubble.Slot();
    ASSERT_NE(cell, nullptr);
    const int slingers = player.Count("V1");
    const int rewarded = sdk::AdNetwork::ShowRequests(sdk::EAdFormat::Rewarded);

    player.Frames(40);  // well into its bob upwards
    auto drawn = engine::ScreenRects::Of(bubble.gameObject());
    ASSERT_TRUE(drawn.has_value());
    player.Push(engine::PlatformEvent::Kind::PointerDown, drawn->Center());
    player.Frames(2);
    player.Push(engine::PlatformEvent::Kind::PointerUp, drawn->Center());

    ASSERT_TRUE(run.RunUntil([&] { return run.IsActive("UIRoot/Popup/RewardPopup"); }, 10 * 60))
        << "the press took no bubble";
    EXPECT_EQ(sdk::AdNetwork::ShowRequests(sdk::EAdFormat::Rewarded), rewarded + 1);
    EXPECT_TRUE(offers.CurrentBubbleOffers().empty());
    EXPECT_FALSE(cell->HasBubbleOffer);
    EXPECT_EQ(player.Count("V1"), slingers + 1);
}

}  // namespace
