#include "game/Main/GameSound.h"

#include "engine/core/Random.h"
#include "framework/Sound/SoundManager.h"
#include "game/Main/Define.h"

namespace Quillfen {

namespace {
void Play(const char* key) {
    if (Oxbrace::SoundManager::IsSingletonAlive()) Oxbrace::SoundManager::I()->PlaySFXAddressable(key);
}
}  // namespace

void GameSound::PlayButtonSFX() { Play(Define::SoundName::SFX_BUTTON); }

void GameSound::PlayHitMeleeSFX() {
    Play(engine::Random::Value() > 0.5f ? Define::SoundName::SFX_HIT_MELEE_1 : Define::SoundName::SFX_HIT_MELEE_2);
}

}  // namespace Quillfen
