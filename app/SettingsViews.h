#pragma once

namespace app {

// The settings popup with its music and sound switches, and the shop popup with its ad coin row.
void RegisterSettingsViews();

}  // namespace app
