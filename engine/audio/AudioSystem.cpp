/*
 * Holds the current back-end in a slot that is filled on first use and is never left null.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

std::unique_ptr<IAudioBackend>& AudioSystem::Slot() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}

IAudioBackend& AudioSystem::Backend() {
    return *Slot();
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
    // LoadAssetSounds makes the matching check, so rendering ahead starts whichever comes last,
    // the sounds or the audible back-end.
    if (Slot()->PlaysAloud() && AudioClips::AssetSoundsLoaded()) AudioClips::RenderAssetSoundsAhead();
}

}  // namespace engine
