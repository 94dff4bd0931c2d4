/*
 * Checks that asking for a review runs in two steps, a request and then a launch, and that a
 * failure at either step opens the store page. Answers are scripted through the test-mode
 * ReviewClient, frames carry the steps forward, and the results are read from its counters, from
 * SystemUri's list of opened addresses and from the captured log.
 */
#include "services/review/ReviewClientManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemUri.h"
#include "sdk/review/ReviewClient.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Dastrel::Libs::ReviewClientManager;
using sdk::EReviewErrorCode;
using sdk::ReviewClient;

constexpr const char* STORE_PAGE = "market://details?id=com.quillfen.game";

class ReviewClientManagerTest : public coretest::CoreFixture {
protected:
    ReviewClientManagerTest() {
        ReviewClient::BeginTestMode();
        engine::SystemUri::Clear();
        engine::Debug::SetEcho(false);
        _logKey = engine::Debug::onLog.Add([this](const std::string& line, bool) { logs.push_back(line); });
        review = &engine::GameObject::Create("Review").AddComponent<ReviewClientManager>();
        Frame();
    }
    ~ReviewClientManagerTest() override {
        // Destroyed while the test mode and the log listener are still there for its components;
        // the listener is removed before logs, which it writes to, goes away.
        world.reset();
        ReviewClient::EndTestMode();
        engine::SystemUri::Clear();
        engine::Debug::onLog.Remove(_logKey);
        engine::Debug::SetEcho(true);
    }
    int LogsMentioning(const std::string& text) const {
        int count = 0;
        for (const auto& line : logs) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    ReviewClientManager* review = nullptr;
    std::vector<std::string> logs;

private:
    engine::ListenerKey _logKey;
};

TEST_F(ReviewClientManagerTest, AnErrorAtTheRequestOrTheLaunchOpensTheStorePageInstead) {
    // requests and launches are the scripted answers for each step; an empty list leaves the step
    // to succeed. A failed request gives launchCount 0, as there is nothing to launch.
    struct Case {
        const char* name;
        std::vector<EReviewErrorCode> requests, launches;
        int launchCount;
        bool storePage;
    };
    const Case cases[] = {
        {"the card is shown", {EReviewErrorCode::NoError}, {EReviewErrorCode::NoError}, 1, false},
        {"the request fails", {EReviewErrorCode::Internal}, {}, 0, true},
        {"the launch fails", {EReviewErrorCode::NoError}, {EReviewErrorCode::Internal}, 1, true},
        {"nothing scripted: the card is shown", {}, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewClient::BeginTestMode();
        ReviewClient::ScriptRequests(c.requests);
        ReviewClient::ScriptLaunches(c.launches);
        // The opened addresses pile up over the cases, with 0, 0, 1 and 2 before each, so each
        // case compares with its own starting count.
        const size_t opened = engine::SystemUri::Opened().size();

        review->ShowNativeRatingPopup();  // returns before the store answers
        EXPECT_EQ(ReviewClient::RequestCount(), 1);
        EXPECT_EQ(engine::SystemUri::Opened().size(), opened);
        Frame();
        // The info from a good request is held between the two steps and dropped once the launch
        // is over, whether it worked or not.
        EXPECT_EQ(review->playReviewInfo.has_value(), c.launchCount == 1);
        Frames(3);
        EXPECT_EQ(ReviewClient::LaunchCount(), c.launchCount);
        EXPECT_FALSE(review->playReviewInfo.has_value());
        EXPECT_FALSE(review->IsReviewRunning());
        ASSERT_EQ(engine::SystemUri::Opened().size(), opened + (c.storePage ? 1 : 0));
        if (c.storePage) EXPECT_EQ(engine::SystemUri::Opened().back(), STORE_PAGE);
    }
    // The address goes to the log the first time only.
    EXPECT_EQ(LogsMentioning(STORE_PAGE), 1);
}

TEST_F(ReviewClientManagerTest, ASecondRequestWhileOneIsUnderWayIsIgnored) {
    ReviewClient::ScriptRequests({EReviewErrorCode::StoreNotFound});
    review->ShowNativeRatingPopup();
    // Neither entry point starts a second run while the first is going.
    review->StartRequestReview();
    Frames(3);
    EXPECT_EQ(ReviewClient::RequestCount(), 1);
    EXPECT_EQ(engine::SystemUri::Opened().size(), 1u);
    review->ShowNativeRatingPopup();  // once it is over, asking again works
    Frames(3);
    EXPECT_EQ(ReviewClient::RequestCount(), 2);
}

}  // namespace
