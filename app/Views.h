#pragma once

namespace app {

// Registers the view templates under "UI/<identifier>", as the editor's resources folder holds them.
void RegisterViews();

}  // namespace app
