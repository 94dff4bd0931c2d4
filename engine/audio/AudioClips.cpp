/*
 * Owns the single clip library, created on first use, and fills it with the synthesised sounds.
 */
#include "engine/audio/AudioClips.h"

#include "engine/audio/Synth.h"

namespace engine {

AddressableAssets<const AudioClip>& AudioClips::Library() {
    static AddressableAssets<const AudioClip> library("audio clip");
    return library;
}

void AudioClips::LoadAssetSounds() {
    if (_assetSoundsLoaded) return;
    for (const AudioClipPtr& clip : Synth::RenderAssetSounds()) Register(clip);
    // Set last, so a load that throws can be tried again.
    _assetSoundsLoaded = true;
}

void AudioClips::Clear() {
    Library().Clear();
    _assetSoundsLoaded = false;
}

}  // namespace engine
