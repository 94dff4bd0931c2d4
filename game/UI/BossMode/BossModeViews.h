#pragma once

namespace Quillfen {

// The boss list, the warning before a boss fight and the chest's reward screen.
struct BossModeViews {
    static void Register();
};

}  // namespace Quillfen
