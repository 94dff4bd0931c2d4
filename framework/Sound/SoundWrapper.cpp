/*
 * Hands the settings to the asset by value at the moment of the call, so a changed field counts
 * from the next play, not for a sound already playing.
 */
#include "framework/Sound/SoundWrapper.h"

namespace Oxbrace {

void SoundWrapper::Cache() {
    if (_soundSO) _soundSO->Cache();
}

void SoundWrapper::ClearCache() {
    if (_soundSO) _soundSO->ClearCache();
}

void SoundWrapper::PlayMusic() {
    if (_soundSO)
        _soundSO->PlayMusic(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

engine::Ref<engine::AudioSource> SoundWrapper::PlaySFX() {
    if (!_soundSO) return nullptr;
    return _soundSO->PlaySFX(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

}  // namespace Oxbrace
