#pragma once

#include <string>
#include <vector>

#include "engine/audio/SynthVoice.h"

namespace engine {

// The description of one sound: its voices mixed together. An effect gives its `length` in seconds;
// a music loop gives `tempo`, `bars` and `beatsPerBar`, and lasts bars x beatsPerBar beats.
struct SynthSound {
    std::string name;
    float length = 0;
    float tempo = 0;  // beats per minute
    int bars = 0;
    int beatsPerBar = 4;
    bool loop = false;  // tails that run past the end come round to the start, so the loop is seamless
    float gain = 0.7f;
    std::vector<SynthVoice> voices;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("tempo", tempo);
        v("bars", bars);
        v("beatsPerBar", beatsPerBar);
        v("loop", loop);
        v("gain", gain);
        v("voices", voices);
    }
};

}  // namespace engine
