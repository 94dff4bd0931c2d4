#pragma once

#include <functional>

namespace engine {

// State that a layer keeps in statics for one run of the game: the pointer, the tweens, the clock's
// scale, the templates and layers the game registers, the listeners of static events. A fresh process
// starts with all of it empty; a second run in the same process (a test after another, a world made
// again) must start the same way, so when the last world ends every reset added here runs.
//
// Each keeper adds the reset of its statics beside them, when the program starts:
//     const int RESETS_OFFERS = engine::RunStatics::Add([] { ... });
class RunStatics {
public:
    using Reset = std::function<void()>;

    // The handle is for Remove; a keeper that lives for the whole program never needs it.
    static int Add(Reset reset);
    static void Remove(int handle);
    // Runs every reset, in the order added. World runs it when the last world ends.
    static void ResetAll();
};

}  // namespace engine
