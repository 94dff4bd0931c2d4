#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Oxbrace {

// A sound asset: a clip with its identifier and the volume and pitch it plays at. Assets are shared,
// made with Create and held through std::shared_ptr.
class SoundSO : public std::enable_shared_from_this<SoundSO> {
public:
    std::string identifier;
    engine::AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;

    static std::shared_ptr<SoundSO> Create(std::string identifier, engine::AudioClipPtr clip,
                                           float volume = 1, float pitch = 1);

    // Registers or removes this asset with SoundManager.I (nothing without a manager).
    void Cache();
    void ClearCache();
    void PlayMusic(bool loop = false, float volumeScale = 1, float pitchScale = 1,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    // The effect channel used, or null.
    engine::Ref<engine::AudioSource> PlaySFX(bool loop = false, float volumeScale = 1, float pitchScale = 1,
                                             bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                                             float fadeTime = 0);
    // An authoring aid of the editor; nothing to do at run time.
    void MatchWithClipName() {}
};

using SoundSOPtr = std::shared_ptr<SoundSO>;

}  // namespace Oxbrace
