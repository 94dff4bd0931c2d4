#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"
#include "sdk/review/ReviewClient.h"
#include "sdk/review/ReviewInfo.h"

namespace Dastrel::Libs {

// Asks the store to show its review card, and opens the app's store page instead whenever the store
// reports an error. When the store ends without error nothing else happens, card or no card.
class ReviewClientManager : public Oxbrace::SingletonMono<ReviewClientManager> {
public:
    static constexpr const char* STORE_PAGE_PREFIX = "market://details?id=";

    std::unique_ptr<sdk::ReviewClient> reviewManager;  // made anew by each review request
    std::optional<sdk::ReviewInfo> playReviewInfo;     // held from the request to the launch

    // Start the review and return at once. While one is under way another request is ignored, so a
    // double press never ends on two store pages.
    void ShowNativeRatingPopup();
    void StartRequestReview();
    void DirectlyOpen();

    bool IsReviewRunning() const { return _running; }
    static std::string StorePageUri();

private:
    engine::Routine CRRequestReview();

    bool _running = false;
};

}  // namespace Dastrel::Libs
