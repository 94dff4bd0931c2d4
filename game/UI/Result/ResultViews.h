#pragma once

namespace Quillfen {

// The battle result popup with its bonus wheel, and the refund, merge, free unit and rating popups.
struct ResultViews {
    static void Register();
};

}  // namespace Quillfen
