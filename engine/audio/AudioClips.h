#pragma once

#include <string>

#include "engine/audio/AddressableAssets.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The game's audio clips, found by path or address (a clip's address is its name, "sfx_Button").
class AudioClips {
public:
    static AddressableAssets<const AudioClip>& Library();

    static void Register(const AudioClipPtr& clip) { Library().Register(clip->Name(), clip); }
    static AudioClipPtr Load(const std::string& path) { return Library().Load(path); }
    static Task<AudioClipPtr> LoadAsync(const std::string& address) { return Library().LoadAsync(address); }

    // Registers every sound described under assets/sounds/ under its name. The start-up calls it once;
    // later calls do nothing. Throws std::runtime_error naming the file and the sound when a description
    // is wrong. The samples are rendered only where someone can hear them: ahead of use on a worker
    // thread while a back-end that plays aloud is in place, else on the first play that needs them.
    static void LoadAssetSounds();
    static bool AssetSoundsLoaded() { return _assetSoundsLoaded; }
    // Starts rendering the asset sounds that have no samples yet on a worker thread (the audio system
    // calls it when a back-end that plays aloud is set). Does nothing while one is at work.
    static void RenderAssetSoundsAhead();
    // Waits for the worker to finish (tests, benchmarks).
    static void WaitForRenderAhead();
    // Empties the library (tests); the asset sounds may then be loaded again.
    static void Clear();

private:
    static inline bool _assetSoundsLoaded = false;
};

}  // namespace engine
