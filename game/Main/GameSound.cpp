#include "game/Main/GameSound.h"

#include <string>
#include <unordered_map>

#include "engine/audio/AudioClips.h"
#include "engine/core/Random.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/Define.h"

namespace Quillfen {

namespace {
// The first play of a key loads it by address; later plays reuse the loaded clip, so a melee swing in a
// busy battle makes no task and no routine.
void Play(const char* key) {
    static std::unordered_map<std::string, engine::AudioClipPtr> loaded;
    auto it = loaded.find(key);
    if (it != loaded.end() && it->second) {
        Oxbrace::SoundManager::I()->PlaySFX(it->second);
        return;
    }
    Oxbrace::SoundManager::I()->PlaySFXAddressable(key);
    engine::AudioClips::LoadAsync(key).OnCompleted([k = std::string(key)](const engine::AudioClipPtr& clip) {
        if (clip) loaded[k] = clip;
    });
}
}  // namespace

void GameSound::PlaySFX(const std::string& key) {
    Oxbrace::SoundManager::I()->PlaySFXAddressable(key);
}

void GameSound::PlayButtonSFX() {
    Play(Define::SoundName::SFX_BUTTON);
}

void GameSound::PlayHitMeleeSFX() {
    Play(engine::Random::Value() > 0.5f ? Define::SoundName::SFX_HIT_MELEE_1
                                        : Define::SoundName::SFX_HIT_MELEE_2);
}

}  // namespace Quillfen
