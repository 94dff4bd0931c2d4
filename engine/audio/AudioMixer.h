#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// The mixer asset: a tree of groups and the volume parameters it exposes by name. A parameter is the
// volume of one group in decibels, from MIN_DECIBELS (silence) to MAX_DECIBELS.
class AudioMixer {
public:
    static constexpr float MIN_DECIBELS = -80.0f;
    static constexpr float MAX_DECIBELS = 20.0f;

    // "Master" with its children "Music" and "SFX", exposing "MusicVolume" and "SFXVolume".
    static std::shared_ptr<AudioMixer> CreateDefault();

    explicit AudioMixer(std::string name);

    const std::string& Name() const { return _name; }
    // Throws std::invalid_argument when the name is taken or the parent is not a group of this mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                              const std::shared_ptr<AudioMixerGroup>& parent);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Makes the group's volume settable by name. Throws std::invalid_argument when the name is taken or
    // the group is not of this mixer.
    void ExposeVolume(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group);

    // False when no parameter has that name or the value is not a number; a value outside the range is
    // clamped to it.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // MIN_DECIBELS and below is silence.
    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

private:
    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Parameter* FindParameter(std::string_view name) const;
    bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;

    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
};

}  // namespace engine
