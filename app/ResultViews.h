#pragma once

namespace app {

// The battle result popup with its bonus wheel, and the refund popup.
void RegisterResultViews();

}  // namespace app
