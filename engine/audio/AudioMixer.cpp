/*
 * Builds a tree of volume groups whose levels are set and read by parameter name. AddGroup grows
 * the tree, ExposeVolume ties a name to one of its groups, and SetFloat and GetFloat go through
 * that name to the decibels held by the group. A group must therefore be added before it can be a
 * parent or be exposed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    auto mixer = std::make_shared<AudioMixer>("MainMixer");
    auto master = mixer->AddGroup("Master", nullptr);
    mixer->ExposeVolume("MusicVolume", mixer->AddGroup("Music", master));
    mixer->ExposeVolume("SFXVolume", mixer->AddGroup("SFX", master));
    return mixer;
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {}

bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

// The parent has to be in the list already and is fixed when the group is built, so the tree
// cannot form a cycle. A null parent makes a root.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    if (FindGroup(name))
        throw std::invalid_argument("mixer '" + _name + "' already has a group '" + name + "'");
    if (parent && !Owns(parent))
        throw std::invalid_argument("mixer '" + _name + "': parent '" + parent->Name() + "' of group '" +
                                    name + "' belongs to another mixer");
    _groups.push_back(std::make_shared<AudioMixerGroup>(name, parent));
    return _groups.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g->Name() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (FindParameter(parameter))
        throw std::invalid_argument("mixer '" + _name + "' already exposes '" + parameter + "'");
    if (!group || !Owns(group))
        throw std::invalid_argument("mixer '" + _name + "': parameter '" + parameter +
                                    "' must name a group of this mixer");
    _parameters.push_back({parameter, group});
}

// The result points into _parameters, so it holds only until the next ExposeVolume, which may move
// the vector.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* p = FindParameter(parameter);
    if (!p) return false;
    // std::clamp would pass NaN on, because both of its comparisons are false.
    if (std::isnan(decibels)) {
        Debug::LogError("mixer '" + _name + "': parameter '" + std::string(parameter) +
                        "' set to NaN, ignored");
        return false;
    }
    p->group->SetVolumeDecibels(std::clamp(decibels, MIN_DECIBELS, MAX_DECIBELS));
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = FindParameter(parameter);
    if (!p) return false;
    decibels = p->group->VolumeDecibels();
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated test sends NaN to silence too. Above the floor, 20 dB gives 10, 0 dB gives 1 and
    // -20 dB gives 0.1.
    if (!(decibels > MIN_DECIBELS)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, MAX_DECIBELS) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    // Zero, negative and NaN gains skip the logarithm. A gain of 0.5 gives about -6 dB; 0.00001
    // works out at -100 and is raised to -80.
    if (!(gain > 0.0f)) return MIN_DECIBELS;
    return std::clamp(20.0f * std::log10(gain), MIN_DECIBELS, MAX_DECIBELS);
}

}  // namespace engine
