#pragma once

#include <memory>
#include <string>

namespace engine {

// A bus of the mixer. Its gain is its own volume (in decibels) times every parent's, so the master
// group turns everything down at once.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }

    float VolumeDecibels() const { return _volumeDecibels; }
    void SetVolumeDecibels(float decibels) { _volumeDecibels = decibels; }
    // Linear gain of this group and its parents, 0 (silence) to 10 (+20 dB).
    float Gain() const;

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volumeDecibels = 0;
};

}  // namespace engine
