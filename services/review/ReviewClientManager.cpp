/*
 * Runs the store's review as a coroutine in two steps: it requests the review info, then launches
 * the card with it, waiting for each operation to finish. An error in either step, or a request
 * without a result, opens the store page instead. The running flag is held by a local object of
 * the coroutine, so each way out of it clears the flag.
 */
#include "services/review/ReviewClientManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemUri.h"

namespace Dastrel::Libs {

void ReviewClientManager::ShowNativeRatingPopup() {
    if (_running) {
        engine::Debug::Log("ReviewClientManager: a review is already under way");
        return;
    }
    StartCoroutine(CRRequestReview());
}

void ReviewClientManager::StartRequestReview() {
    ShowNativeRatingPopup();
}

std::string ReviewClientManager::StorePageUri() {
    return std::string(STORE_PAGE_PREFIX) + engine::Device::AppIdentifier();
}

void ReviewClientManager::DirectlyOpen() {
    engine::SystemUri::Open(StorePageUri());
}

engine::Routine ReviewClientManager::CRRequestReview() {
    // Also cleared when the routine is stopped half-way, so a later request is not refused for ever.
    struct RunningFlag {
        bool& flag;
        // The routine's frame may be destroyed after the component that holds the flag; the token
        // is checked first, so the reference is not written through once its owner is gone.
        std::weak_ptr<engine::LifeToken> owner;
        RunningFlag(bool& f, std::weak_ptr<engine::LifeToken> life) : flag(f), owner(std::move(life)) {
            flag = true;
        }
        ~RunningFlag() {
            if (auto life = owner.lock(); life && life->alive) flag = false;
        }
        RunningFlag(const RunningFlag&) = delete;
        RunningFlag& operator=(const RunningFlag&) = delete;
    } running(_running, Life());
    reviewManager = std::make_unique<sdk::ReviewClient>();
    std::shared_ptr<sdk::ReviewOperation> request = reviewManager->RequestReviewFlow();
    // The lambda holds its own shared pointer, which keeps the operation alive while it is polled.
    co_await engine::WaitUntil([request] { return request->IsDone(); });
    if (request->Error() != sdk::EReviewErrorCode::NoError || !request->GetResult()) {
        DirectlyOpen();
        co_return;
    }
    playReviewInfo = request->GetResult();
    std::shared_ptr<sdk::ReviewOperation> launch = reviewManager->LaunchReviewFlow(*playReviewInfo);
    co_await engine::WaitUntil([launch] { return launch->IsDone(); });
    playReviewInfo.reset();
    if (launch->Error() != sdk::EReviewErrorCode::NoError) DirectlyOpen();
}

}  // namespace Dastrel::Libs
