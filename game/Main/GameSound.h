#pragma once

#include <string>

#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The two sounds every part of the game shares, the button click and the melee hit, and any other
// sound effect by its key.
class GameSound : public Oxbrace::SingletonMono<GameSound> {
public:
    static void PlayButtonSFX();
    static void PlayHitMeleeSFX();
    // Plays the sound effect of `key`, loaded by its address; nothing without a sound manager.
    static void PlaySFX(const std::string& key);
};

}  // namespace Quillfen
