/*
 * Limits the global volume; NaN fails the comparison and becomes 0.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) { _volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace engine
