#pragma once

#include <memory>
#include <vector>

#include "sdk/review/EReviewErrorCode.h"
#include "sdk/review/ReviewInfo.h"
#include "sdk/review/ReviewOperation.h"

namespace sdk {

// The store's in-app review service. A request asks whether a review card may be shown and gives the
// token to launch it with; the launch shows the card (or not: the store decides, and says nothing).
//
// The desktop has no store: a request gives a token, and a launch shows the desktop's own small review
// card (ReviewCard), ending when the card closes. In test mode the outcomes of requests and launches
// are scripted, in order, and no card is shown; a script that has run out ends without error.
class ReviewClient {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // A token that no successful request gave, or one already launched, ends with InvalidRequest.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // --- test mode
    static void BeginTestMode();
    static void EndTestMode();
    static void ScriptRequests(const std::vector<EReviewErrorCode>& outcomes);
    static void ScriptLaunches(const std::vector<EReviewErrorCode>& outcomes);
    static int RequestCount();
    static int LaunchCount();
};

}  // namespace sdk
