#pragma once

namespace Quillfen {

// The shop popup with its ad coin row.
struct ShopViews {
    static void Register();
};

}  // namespace Quillfen
