#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sdk/review/ReviewCard.h"
#include "sdk/review/ReviewClient.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using sdk::EReviewErrorCode;
using sdk::ReviewClient;

class ReviewCardTest : public coretest::CoreFixture {
protected:
    ReviewCardTest() { ReviewClient::EndTestMode(); }  // the desktop as a player has it
    ~ReviewCardTest() override { world.reset(); }

    std::shared_ptr<sdk::ReviewOperation> Launch() {
        ReviewClient client;
        auto request = client.RequestReviewFlow();
        Frame();
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), EReviewErrorCode::NoError);
        EXPECT_TRUE(request->GetResult().has_value());
        return client.LaunchReviewFlow(*request->GetResult());
    }
    engine::GameObject* Card() { return world->FindByPath("ReviewCard"); }
};

// On the desktop the review is the game's own small card: the launch lasts as long as the card shows.
TEST_F(ReviewCardTest, TheLaunchEndsWhenTheCardCloses) {
    auto launch = Launch();
    ASSERT_NE(Card(), nullptr);
    Frames(3);
    EXPECT_FALSE(launch->IsDone()) << "ended while the card still shows";
    Card()->GetComponent<sdk::ReviewCard>()->Close();
    Frame();
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), EReviewErrorCode::NoError);
    EXPECT_EQ(Card(), nullptr);
}

// With nobody at the window the card goes by itself after a moment, so nothing waits on it for ever.
TEST_F(ReviewCardTest, WithNobodyAtTheWindowTheCardClosesByItself) {
    auto launch = Launch();
    ASSERT_NE(Card(), nullptr);
    Frames(static_cast<int>(sdk::ReviewCard::HEADLESS_SECONDS * 60) + 5);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(Card(), nullptr);
}

}  // namespace
