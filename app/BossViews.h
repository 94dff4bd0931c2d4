#pragma once

namespace app {

// The boss list, the warning before a boss fight and the chest's reward screen.
void RegisterBossViews();

}  // namespace app
