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

void SoundSO::Cache() {
    if (SoundManager* manager = SoundManager::I()) manager->Cache({shared_from_this()});
}

void SoundSO::ClearCache() {
    if (SoundManager* manager = SoundManager::I()) manager->ClearCache({shared_from_this()});
}

void SoundSO::PlayMusic(bool loop, float volumeScale, float pitchScale, bool ignoreListnerPause,
                        bool ignoreLisnerVolume, float fadeTime) {
    if (SoundManager* manager = SoundManager::I())
        manager->PlayMusic(shared_from_this(), loop, volumeScale, pitchScale, ignoreListnerPause,
                           ignoreLisnerVolume, fadeTime);
}

engine::Ref<engine::AudioSource> SoundSO::PlaySFX(bool loop, float volumeScale, float pitchScale,
                                                  bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                  float fadeTime) {
    SoundManager* manager = SoundManager::I();
    if (!manager) return nullptr;
    return manager->PlaySFX(shared_from_this(), loop, volumeScale, pitchScale, ignoreListnerPause,
                            ignoreLisnerVolume, fadeTime);
}

}  // namespace Oxbrace
