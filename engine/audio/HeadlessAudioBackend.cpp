/*
 * Records each started voice with its times and settings, and can later mix that record into
 * samples. Play appends to one vector in start order; Stop, SetPaused and SetGain look the voice
 * up by id and edit its entry, ignoring ids they do not find. Stopped voices stay in the record,
 * since Mixdown and the name list need them, until ForgetOldest makes room. Pointers from Find and
 * Playing lead into that vector, so a later Play or Clear can invalidate them.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/audio/OutputLimiter.h"
#include "engine/core/Time.h"

namespace engine {

void HeadlessAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (_voices.size() >= MAX_VOICES) ForgetOldest();
    Voice v;
    v.id = voice;
    v.clipName = clip ? clip->Name() : std::string();
    v.clip = clip;
    v.gain = settings.gain;
    v.pitch = settings.pitch;
    v.loop = settings.loop;
    v.startFrame = Time::FrameCount();
    v.startTime = Time::UnscaledSeconds();
    _voices.push_back(std::move(v));
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    Voice* v = FindMutable(voice);
    // A second Stop must not move the recorded end, because Mixdown cuts the voice there.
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

std::vector<float> HeadlessAudioBackend::Mixdown(double from, double to, int frequency) const {
    constexpr size_t CHANNELS = 2;
    const double rate = static_cast<double>(frequency);
    // An empty or reversed window gives no frames, and a fraction of a frame is dropped.
    const size_t frames = to > from ? static_cast<size_t>((to - from) * rate) : 0;
    OutputLimiter limiter(frequency, static_cast<int>(CHANNELS));
    const size_t lag = static_cast<size_t>(limiter.LookAheadFrames());
    // The limiter's look-ahead holds the last frames back: silence after the window pushes them out.
    std::vector<float> mix((frames + lag) * CHANNELS, 0.0f);
    std::unordered_map<const AudioClip*, std::vector<float>> samplesOf;  // each clip rendered once
    for (const Voice& v : _voices) {
        // Empty clips must be skipped: the code below takes SampleFrames() - 1 and the remainder
        // by the length.
        if (!v.clip || v.clip->SampleFrames() == 0) continue;
        const AudioClip& clip = *v.clip;
        // A 22050 Hz clip at pitch 1 mixed at 44100 advances 0.5 clip frames per output frame; at
        // pitch 2 it advances 1.
        const double step = static_cast<double>(clip.Frequency()) * v.pitch / rate;  // clip frames a frame
        const double length = static_cast<double>(clip.SampleFrames());
        double end = v.stopTime >= 0 ? v.stopTime : to;
        // A source stops its voice only in an Update after the clip has run out, so the end is
        // capped at the clip's own length. With 22050 frames, step 0.5 and rate 44100, that is 1
        // second after the start.
        if (!v.loop) end = std::min(end, v.startTime + length / step / rate);
        // Past this test end is later than from, so the cast to an unsigned frame count below
        // never sees a negative number.
        if (end <= from || v.startTime >= to) continue;
        auto found = samplesOf.find(&clip);
        if (found == samplesOf.end()) found = samplesOf.emplace(&clip, clip.SamplesLeavingItAsItIs()).first;
        const std::vector<float>& in = found->second;
        const size_t inChannels = static_cast<size_t>(clip.Channels());
        const float gain = v.gain * OutputLimiter::VOICE_HEADROOM;
        const size_t first = v.startTime > from ? static_cast<size_t>((v.startTime - from) * rate) : 0;
        const size_t last = std::min(frames, static_cast<size_t>((end - from) * rate));
        for (size_t f = first; f < last; ++f) {
            // A voice that began before the window enters midway: started at 1.5 s with from at 2
            // s, rate 44100 and step 0.5, its first position is clip frame 11025.
            double position = (from + static_cast<double>(f) / rate - v.startTime) * rate * step;
            if (v.loop) position = std::fmod(position, length);
            // Rounding can put the position at the very end of the clip, so the index is held to
            // the last frame.
            const size_t i0 = std::min(static_cast<size_t>(position), clip.SampleFrames() - 1);
            const size_t i1 =
                v.loop ? (i0 + 1) % clip.SampleFrames() : std::min(i0 + 1, clip.SampleFrames() - 1);
            const float frac = static_cast<float>(position - static_cast<double>(i0));
            for (size_t c = 0; c < CHANNELS; ++c) {
                const size_t source = std::min(c, inChannels - 1);  // mono to both speakers
                const float a = in[i0 * inChannels + source], b = in[i1 * inChannels + source];
                // Linear interpolation: at position 10.25, frames holding 0.2 and 0.6 give 0.3
                // before the gain.
                mix[f * CHANNELS + c] += (a + (b - a) * frac) * gain;
            }
        }
    }
    limiter.Process(mix);
    // Dropping the delayed lead-in lines the first frame up with from and leaves exactly the
    // requested number of frames.
    mix.erase(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(lag * CHANNELS));
    return mix;
}

void HeadlessAudioBackend::ForgetOldest() {
    size_t finished = 0;
    for (const Voice& v : _voices) finished += v.playing ? 0 : 1;
    // The oldest finished ones, then (if those are too few) the oldest of the rest.
    size_t forgetFinished = std::min(finished, FORGOTTEN_AT_ONCE);
    // With 100 finished voices out of 1024, those 100 and the 28 oldest playing ones go, leaving
    // 896.
    size_t forgetPlaying = FORGOTTEN_AT_ONCE - forgetFinished;
    size_t kept = 0;
    for (Voice& v : _voices) {
        // Each state has its own budget, and the walk runs in start order, so the oldest of each
        // state use it up first.
        size_t& budget = v.playing ? forgetPlaying : forgetFinished;
        if (budget > 0) {
            --budget;
            continue;
        }
        // Kept voices slide down in order; the test avoids moving a voice onto itself while
        // nothing has been dropped yet.
        if (&_voices[kept] != &v) _voices[kept] = std::move(v);
        ++kept;
    }
    _voices.resize(kept);
}

}  // namespace engine
