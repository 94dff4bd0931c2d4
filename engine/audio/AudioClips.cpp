#include "engine/audio/AudioClips.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

namespace engine {

namespace {

// The asset sounds in the order they are described (music first), and the worker rendering them. The
// worker only reads its own copies of the clip handles; it is stopped and joined before the list
// changes and at the end of the run, and a clip cut short by a stop is rendered again when it is read.
struct AssetSounds {
    std::vector<AudioClipPtr> clips;
    std::jthread worker;
    std::atomic<bool> working{false};

    void StopWorker() {
        if (!worker.joinable()) return;
        worker.request_stop();
        worker.join();
    }
    ~AssetSounds() { StopWorker(); }
};

AssetSounds& Assets() {
    static AssetSounds sounds;
    return sounds;
}

}  // namespace

AddressableAssets<const AudioClip>& AudioClips::Library() {
    static AddressableAssets<const AudioClip> library("audio clip");
    return library;
}

void AudioClips::LoadAssetSounds() {
    if (_assetSoundsLoaded) return;
    AssetSounds& sounds = Assets();
    sounds.StopWorker();
    sounds.clips = Synth::PrepareAssetSounds();
    for (const AudioClipPtr& clip : sounds.clips) Register(clip);
    _assetSoundsLoaded = true;
    if (AudioSystem::Backend().PlaysAloud()) RenderAssetSoundsAhead();
}

void AudioClips::RenderAssetSoundsAhead() {
    AssetSounds& sounds = Assets();
    if (sounds.working.load()) return;
    // A finished worker is joined so that a later call (a new back-end, sounds loaded again) can start one.
    if (sounds.worker.joinable()) sounds.worker.join();
    std::vector<AudioClipPtr> pending;
    for (const AudioClipPtr& clip : sounds.clips)
        if (!clip->HasSamples()) pending.push_back(clip);
    if (pending.empty()) return;
    sounds.working = true;
    sounds.worker =
        std::jthread([pending = std::move(pending), &working = sounds.working](std::stop_token stop) {
            for (const AudioClipPtr& clip : pending) {
                if (stop.stop_requested()) break;
                try {
                    clip->Prepare(stop);
                } catch (...) {
                    // Left for the main thread: its own read renders the clip again and reports what fails.
                }
            }
            working = false;
        });
}

void AudioClips::WaitForRenderAhead() {
    AssetSounds& sounds = Assets();
    if (sounds.worker.joinable()) sounds.worker.join();
}

void AudioClips::Clear() {
    AssetSounds& sounds = Assets();
    sounds.StopWorker();
    sounds.clips.clear();
    Library().Clear();
    _assetSoundsLoaded = false;
}

}  // namespace engine
