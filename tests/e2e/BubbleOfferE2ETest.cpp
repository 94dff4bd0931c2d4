#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenRects.h"
#include "game/Offer/BubbleOfferButton.h"
#include "game/Offer/UnitBubbleOfferManager.h"
#include "sdk/ads/AdNetwork.h"
#include "tests/e2e/GamePlayer.h"

namespace {

// The first V2, made from the two Slingers of the home board after the tutorial: its new-unit popup
// closes and a bubble comes up over an empty cell.
Quillfen::BubbleOfferButton* MergeForABubble(e2e::GameRun& run, e2e::GamePlayer& player) {
    EXPECT_EQ(player.IdAt(10), "V1");
    EXPECT_EQ(player.IdAt(14), "V1");
    player.DragCell(10, 14);
    player.Click("UIRoot/Popup/MergeUnitPopup/card/okButton");
    auto& offers = *Quillfen::UnitBubbleOfferManager::I();
    if (!run.RunUntil([&] { return offers.CurrentBubbleOffers().size() == 1; }, 120)) return nullptr;
    return offers.CurrentBubbleOffers().front().Get();
}

// The bubble as a player sees it, all through its five seconds: its picture and the circle that takes
// its press are one and the same, and it stands over its own cell as it bobs, not over the one above.
TEST(BubbleOfferE2E, TheBubbleIsPressedWhereItIsDrawnOverItsOwnCell) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    Quillfen::BubbleOfferButton* bubble = MergeForABubble(run, player);
    ASSERT_NE(bubble, nullptr) << "no bubble";
    const engine::GameObject& go = bubble->gameObject();
    const engine::Rect cell = e2e::ShownRect(bubble->Slot()->gameObject());
    const auto& pressArea = *go.GetComponent<engine::CircleCollider2D>();
    int frames = 0;
    float farthest = 0;
    run.RunUntil(
        [&] {
            if (!go.ActiveInHierarchy()) return true;
            const engine::Camera& camera = *engine::Camera::Main();
            const engine::Vec2 centre =
                camera.WorldToScreenPoint(go.transform().LocalToWorld().Apply(pressArea.offset));
            const engine::Vec3 scale = go.transform().LossyScale();
            const float radius =
                pressArea.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) * camera.PixelsPerUnit();
            const engine::Rect pressed = engine::Rect::FromCenter(centre, {2 * radius, 2 * radius});
            const engine::Rect drawn = e2e::ShownRect(go);
            EXPECT_NEAR(drawn.x, pressed.x, 1);
            EXPECT_NEAR(drawn.y, pressed.y, 1);
            EXPECT_NEAR(drawn.width, pressed.width, 1);
            EXPECT_NEAR(drawn.height, pressed.height, 1);
            farthest = std::max(farthest, (drawn.Center() - cell.Center()).Length());
            ++frames;
            return false;
        },
        6 * 60);
    EXPECT_GT(frames, 4 * 60) << "the bubble did not stay its five seconds";
    // A quarter of the cell's height from its middle at most: the cell a player sees it on is its own.
    EXPECT_LE(farthest, cell.height / 4)
        << "the bubble strays " << farthest << " px from the middle of its cell " << cell.y << "-"
        << cell.y + cell.height;
}

// From the third level on, merging into a unit never owned before leaves a bubble with a unit of the
// merged row floating over an empty cell. It floats above its cell; a press where it is drawn takes it
// for an ad, which places its unit on the board.
TEST(BubbleOfferE2E, APressOnTheMiddleOfTheFloatingBubbleTakesItsUnit) {
    e2e::DataFolder data;
    e2e::GameRun run(data);
    e2e::GamePlayer player(run);
    ASSERT_TRUE(player.ReachTheHomeMenu());
    Quillfen::BubbleOfferButton* made = MergeForABubble(run, player);
    ASSERT_NE(made, nullptr) << "no bubble";
    Quillfen::BubbleOfferButton& bubble = *made;
    auto& offers = *Quillfen::UnitBubbleOfferManager::I();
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
