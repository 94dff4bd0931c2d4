#pragma once

namespace app {

// The gacha popup: one cell per row of the shipped gacha table and the claim button.
void RegisterGachaViews();

}  // namespace app
