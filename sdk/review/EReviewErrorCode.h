#pragma once

namespace sdk {

// How a store review operation ended.
enum class EReviewErrorCode { NoError, StoreNotFound, InvalidRequest, Internal };

}  // namespace sdk
