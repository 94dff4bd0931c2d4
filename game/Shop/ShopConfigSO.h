#pragma once

namespace Quillfen {

// The shop's tuning, set on the scene object.
struct ShopConfigSO {
    // How many ad coin bundles can be claimed per calendar day.
    int DailyAdsBundleLimit = 5;
};

}  // namespace Quillfen
