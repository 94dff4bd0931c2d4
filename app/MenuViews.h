#pragma once

namespace app {

// The home menu's view template, "UI/GameMenu".
void RegisterMenuViews();

}  // namespace app
