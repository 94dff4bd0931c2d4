#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Sound/SoundSO.h"

namespace Oxbrace {

// Plays one sound asset with settings chosen in the scene, for buttons and other events to call.
class SoundWrapper : public engine::Component {
public:
    bool loop = false;
    float volumeScale = 1;
    float pitchScale = 1;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0;  // seconds

    const std::shared_ptr<Oxbrace::SoundSO>& SoundSO() const { return _soundSO; }
    void SetSoundSO(std::shared_ptr<Oxbrace::SoundSO> soundSO) { _soundSO = std::move(soundSO); }

    // Each does nothing without an asset.
    void Cache();
    void ClearCache();
    void PlayMusic();
    engine::Ref<engine::AudioSource> PlaySFX();

private:
    std::shared_ptr<Oxbrace::SoundSO> _soundSO;
};

}  // namespace Oxbrace
