#pragma once

namespace sdk {

// Where a banner strip sits in the window.
enum class EBannerPosition { TopCenter, BottomCenter };

}  // namespace sdk
