#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

void HeadlessAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (_voices.size() >= MAX_VOICES) ForgetOldest();
    Voice v;
    v.id = voice;
    v.clipName = clip ? clip->Name() : std::string();
    v.gain = settings.gain;
    v.pitch = settings.pitch;
    v.loop = settings.loop;
    v.startFrame = Time::FrameCount();
    v.startTime = Time::UnscaledSeconds();
    _voices.push_back(std::move(v));
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    Voice* v = FindMutable(voice);
    if (!v || !v->playing) return;
    v->playing = false;
    v->stopFrame = Time::FrameCount();
    v->stopTime = Time::UnscaledSeconds();
}

void HeadlessAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void HeadlessAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = FindMutable(voice)) v->gain = gain;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) const {
    // Recent voices are asked about most, so search from the back.
    for (auto it = _voices.rbegin(); it != _voices.rend(); ++it)
        if (it->id == voice) return &*it;
    return nullptr;
}

HeadlessAudioBackend::Voice* HeadlessAudioBackend::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

std::vector<const HeadlessAudioBackend::Voice*> HeadlessAudioBackend::Playing() const {
    std::vector<const Voice*> out;
    for (const Voice& v : _voices)
        if (v.playing) out.push_back(&v);
    return out;
}

std::vector<std::string> HeadlessAudioBackend::PlayedClipNames() const {
    std::vector<std::string> out;
    out.reserve(_voices.size());
    for (const Voice& v : _voices) out.push_back(v.clipName);
    return out;
}

void HeadlessAudioBackend::ForgetOldest() {
    size_t finished = 0;
    for (const Voice& v : _voices) finished += v.playing ? 0 : 1;
    // The oldest finished ones, then (if those are too few) the oldest of the rest.
    size_t forgetFinished = std::min(finished, FORGOTTEN_AT_ONCE);
    size_t forgetPlaying = FORGOTTEN_AT_ONCE - forgetFinished;
    size_t kept = 0;
    for (Voice& v : _voices) {
        size_t& budget = v.playing ? forgetPlaying : forgetFinished;
        if (budget > 0) {
            --budget;
            continue;
        }
        if (&_voices[kept] != &v) _voices[kept] = std::move(v);
        ++kept;
    }
    _voices.resize(kept);
}

}  // namespace engine
