#pragma once

namespace app {

// The battle result popup with its bonus wheel, and the refund, merge, free unit and rating popups.
void RegisterResultViews();

}  // namespace app
