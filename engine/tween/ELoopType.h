#pragma once

namespace engine {

// How a tween with several loops begins its next one.
enum class ELoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: every second loop plays backwards
    Incremental,  // each loop carries on from where the last one ended (value tweens only)
};

}  // namespace engine
