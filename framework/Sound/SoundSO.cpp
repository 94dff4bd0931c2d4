/*
 * Builds sound assets and lets an asset act on itself: registering, removing and playing go to the
 * SoundManager singleton with the asset as the argument. The volume and pitch scales are passed on
 * untouched, for the manager to combine with the asset's own values.
 */
#include "framework/Sound/SoundSO.h"

#include "framework/Sound/SoundManager.h"

namespace Oxbrace {

std::shared_ptr<SoundSO> SoundSO::Create(std::string identifier, engine::AudioClipPtr clip, float volume,
                                         float pitch) {
    auto so = std::make_shared<SoundSO>();
    so->identifier = std::move(identifier);
    so->clip = std::move(clip);
    so->volume = volume;
    so->pitch = pitch;
    return so;
}

// shared_from_this joins the owners the asset already has, so it must already be held by a
// std::shared_ptr; on an asset without one it throws std::bad_weak_ptr.
void SoundSO::Cache() {
    SoundManager::I()->Cache({shared_from_this()});
}

void SoundSO::ClearCache() {
    SoundManager::I()->ClearCache({shared_from_this()});
}

void SoundSO::PlayMusic(bool loop, float volumeScale, float pitchScale, bool ignoreListnerPause,
                        bool ignoreLisnerVolume, float fadeTime) {
    SoundManager::I()->PlayMusic(shared_from_this(), loop, volumeScale, pitchScale, ignoreListnerPause,
                                 ignoreLisnerVolume, fadeTime);
}

engine::Ref<engine::AudioSource> SoundSO::PlaySFX(bool loop, float volumeScale, float pitchScale,
                                                  bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                  float fadeTime) {
    return SoundManager::I()->PlaySFX(shared_from_this(), loop, volumeScale, pitchScale, ignoreListnerPause,
                                      ignoreLisnerVolume, fadeTime);
}

}  // namespace Oxbrace
