/*
 * Multiplies gains up the parent chain: -20 dB under a -20 dB parent is 0.1 x 0.1 = 0.01, and a
 * silent parent silences its children.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

float AudioMixerGroup::Gain() const {
    float gain = AudioMixer::DecibelsToGain(_volumeDecibels);
    return _parent ? gain * _parent->Gain() : gain;
}

}  // namespace engine
