#pragma once

#include <vector>

#include "engine/audio/SynthSound.h"

namespace engine {

// One description file under assets/sounds/.
struct SynthBank {
    int sampleRate = 44100;
    std::vector<SynthSound> sounds;

    template <class V>
    void Fields(V& v) {
        v("sampleRate", sampleRate);
        v("sounds", sounds);
    }
};

}  // namespace engine
