#pragma once

namespace app {

// Registers every view template of the game, where the view manager opens them by identifier, and the
// widgets the units carry.
void RegisterViews();

}  // namespace app
