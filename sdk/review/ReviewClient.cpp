/*
 * Plays the store's review service in two steps: a request hands out a ReviewInfo with a fresh
 * token, and a launch spends that token. Scripts, open tokens and counters sit in one static
 * ServiceState, which the test mode replaces as a whole. Outcomes come from the scripts in order
 * and are NoError once a script has run out.
 */
#include "sdk/review/ReviewClient.h"

#include <algorithm>
#include <deque>

#include "engine/core/Time.h"
#include "sdk/review/ReviewCard.h"

namespace sdk {

namespace {

struct ServiceState {
    std::deque<EReviewErrorCode> requestScript;
    std::deque<EReviewErrorCode> launchScript;
    std::vector<uint64_t> openTokens;  // given by a request, not yet launched
    uint64_t nextToken = 1;
    int requests = 0;
    int launches = 0;
    bool testMode = false;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Takes the front outcome off the script: with {Internal, NoError} the first call fails, the
// second succeeds, and later ones get the fallback.
EReviewErrorCode Next(std::deque<EReviewErrorCode>& script, EReviewErrorCode fallback) {
    if (script.empty()) return fallback;
    EReviewErrorCode next = script.front();
    script.pop_front();
    return next;
}

}  // namespace

std::shared_ptr<ReviewOperation> ReviewClient::RequestReviewFlow() {
    ServiceState& state = State();
    ++state.requests;
    const EReviewErrorCode error = Next(state.requestScript, EReviewErrorCode::NoError);
    std::optional<ReviewInfo> info;
    // A failed request returns no info and uses up no token.
    if (error == EReviewErrorCode::NoError) {
        info = ReviewInfo{state.nextToken++};
        state.openTokens.push_back(info->token);
    }
    return std::make_shared<ReviewOperation>(engine::Time::FrameCount(), error, info);
}

std::shared_ptr<ReviewOperation> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    ServiceState& state = State();
    ++state.launches;
    auto open = std::find(state.openTokens.begin(), state.openTokens.end(), info.token);
    // Stands for a token that was never given out or was already launched; such a launch counts in
    // launches but takes nothing from the script.
    EReviewErrorCode error = EReviewErrorCode::InvalidRequest;
    if (open != state.openTokens.end()) {
        // Spent before the outcome is known, so a launch scripted to fail also needs a new request
        // before the next try.
        state.openTokens.erase(open);
        error = Next(state.launchScript, EReviewErrorCode::NoError);
    }
    auto operation = std::make_shared<ReviewOperation>(engine::Time::FrameCount(), error, std::nullopt);
    // Outside the test mode the launch shows the desktop's own card and ends when it closes.
    if (error == EReviewErrorCode::NoError && !state.testMode) ReviewCard::Show(operation);
    return operation;
}

void ReviewClient::BeginTestMode() {
    // Open tokens are forgotten and numbering restarts at 1, so a ReviewInfo from before this call
    // must not be launched afterwards.
    State() = ServiceState{};
    State().testMode = true;
}
void ReviewClient::EndTestMode() {
    State() = ServiceState{};
}

// Replaces whatever is left of the previous script. BeginTestMode clears both scripts, so set them
// after it.
void ReviewClient::ScriptRequests(const std::vector<EReviewErrorCode>& outcomes) {
    State().requestScript.assign(outcomes.begin(), outcomes.end());
}
void ReviewClient::ScriptLaunches(const std::vector<EReviewErrorCode>& outcomes) {
    State().launchScript.assign(outcomes.begin(), outcomes.end());
}

int ReviewClient::RequestCount() {
    return State().requests;
}
int ReviewClient::LaunchCount() {
    return State().launches;
}

}  // namespace sdk
