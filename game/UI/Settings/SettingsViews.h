#pragma once

namespace Quillfen {

// The settings popup with its music and sound switches.
struct SettingsViews {
    static void Register();
};

}  // namespace Quillfen
