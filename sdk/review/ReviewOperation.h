#pragma once

#include <cstdint>
#include <optional>

#include "sdk/review/EReviewErrorCode.h"
#include "sdk/review/ReviewInfo.h"

namespace sdk {

// An asynchronous store review operation, polled by its caller: it is never done in the frame that
// started it.
class ReviewOperation {
public:
    ReviewOperation(int64_t startFrame, EReviewErrorCode error, std::optional<ReviewInfo> result)
        : _startFrame(startFrame), _error(error), _result(result) {}

    bool IsDone() const;
    // An operation that ends only when something else says so (the desktop's review card closing).
    void HoldOpen() { _held = true; }
    void Finish() { _held = false; }
    // Both only once done.
    EReviewErrorCode Error() const { return _error; }
    // The review-flow token of a request that ended without error.
    const std::optional<ReviewInfo>& GetResult() const { return _result; }

private:
    int64_t _startFrame = 0;
    bool _held = false;
    EReviewErrorCode _error = EReviewErrorCode::NoError;
    std::optional<ReviewInfo> _result;
};

}  // namespace sdk
