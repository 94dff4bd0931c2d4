#pragma once

namespace sdk {

// Who watches a full-screen ad: a person at the window, who closes it with the mouse, or nobody
// (headless runs), in which case the ad plays for a moment and counts as watched to its end.
enum class EAdViewer { Person, Auto };

}  // namespace sdk
