#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// Each run sets the pause and the volume from its own settings.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&AudioListener::Reset);
}  // namespace

void AudioListener::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace engine
