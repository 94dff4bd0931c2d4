#pragma once

#include <functional>

namespace Quillfen {

// Where the rating popup asks the store for its review flow. Until the store review client is part of
// the game, an unset hook logs the request.
struct StoreReview {
    static inline std::function<void()> showNativeRatingPopup;
    static void ShowNativeRatingPopup();
};

}  // namespace Quillfen
