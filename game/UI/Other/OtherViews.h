#pragma once

namespace Quillfen {

// The views every screen may meet: the loading screen, the message popup, the ad's loading notice, the
// fader, the coin flight and the store-rating dialog.
struct OtherViews {
    static void Register();
};

}  // namespace Quillfen
