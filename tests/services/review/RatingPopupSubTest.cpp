/*
 * Drives the rating popup with real pointer clicks and stepped time, and judges it by which star
 * fills are active, whether the view shows, whether input is locked and how many reviews the
 * client was asked for. The fixture puts the review client in test mode and adds the manager
 * component to the world before a popup opens. The client's state is global, so the destructor
 * ends the mode again.
 */
#include "services/review/RatingPopupSub.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/SystemUri.h"
#include "sdk/review/ReviewClient.h"
#include "services/review/ReviewClientManager.h"
#include "tests/game/UI/PopupFixture.h"

namespace {

using Dastrel::Libs::RatingPopupSub;
using sdk::ReviewClient;

class RatingPopupSubTest : public popuptest::PopupFixture {
protected:
    RatingPopupSubTest() {
        ReviewClient::BeginTestMode();
        engine::SystemUri::Clear();
        engine::GameObject::Create("Review").AddComponent<Dastrel::Libs::ReviewClientManager>();
        Frame();
    }
    ~RatingPopupSubTest() override {
        ReviewClient::EndTestMode();
        engine::SystemUri::Clear();
    }
    // Goes through the pointer at the button's centre, so unlike onClick.Invoke it is subject to
    // the input lock.
    void Press(engine::Button& button) { Click(Center(button)); }
    RatingPopupSub& Open() {
        RatingPopupSub* view = ui->Open<RatingPopupSub>(RatingPopupSub::VIEW_ID);
        EXPECT_NE(view, nullptr);
        Frame();
        return *view;
    }
};

TEST_F(RatingPopupSubTest, AStarFillsUpToItselfAndClosesAQuarterSecondLaterOnlyTheFifthAsksForAReview) {
    for (int star = 0; star < 5; ++star) {
        SCOPED_TRACE(star + 1);
        // Begun anew for each star, so the request count checked below belongs to this round
        // alone.
        ReviewClient::BeginTestMode();
        RatingPopupSub& view = Open();  // the same cached view each time: every star starts empty
        ASSERT_EQ(view._starFills.size(), 5u);
        ASSERT_EQ(view._starButtons.size(), 5u);
        for (auto& fill : view._starFills) EXPECT_FALSE(fill->ActiveSelf());

        Press(*view._starButtons[static_cast<size_t>(star)]);
        // For star 2 the fills 0, 1 and 2 must be active and 3 and 4 not.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(view._starFills[static_cast<size_t>(i)]->ActiveSelf(), i <= star) << i;
        EXPECT_TRUE(Locked());
        EXPECT_TRUE(Shown(view));
        // 0.2 s stays short of the quarter second and the next 0.1 s brings the total to 0.3 s, so
        // the close must fall between the two checks.
        Seconds(0.2);
        EXPECT_TRUE(Shown(view));
        EXPECT_EQ(ReviewClient::RequestCount(), 0);
        Seconds(0.1);
        EXPECT_FALSE(Shown(view));
        EXPECT_FALSE(Locked());
        EXPECT_EQ(ReviewClient::RequestCount(), star == 4 ? 1 : 0);
    }
}

TEST_F(RatingPopupSubTest, RemindLaterClosesWithoutAReviewAndASecondStarIsIgnored) {
    RatingPopupSub& view = Open();
    Press(*view._remindLaterButton);
    Frame();
    EXPECT_FALSE(Shown(view));
    EXPECT_EQ(ReviewClient::RequestCount(), 0);

    RatingPopupSub& again = Open();
    Press(*again._starButtons[4]);
    ASSERT_TRUE(Locked());
    // The input lock keeps the pointer off the stars now; a click that arrives another way inside the
    // close delay meets the view's own guard.
    again._starButtons[1]->onClick.Invoke();
    Seconds(0.5);
    // Had the second star replaced the fifth the count would be 0; had both been handled, the
    // fills would show it.
    EXPECT_EQ(ReviewClient::RequestCount(), 1);
    EXPECT_TRUE(again._starFills[4]->ActiveSelf());  // the fifth star's answer stands
    EXPECT_FALSE(Locked());
}

}  // namespace
