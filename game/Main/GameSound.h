#pragma once

#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The two sounds every part of the game shares: the button click and the melee hit.
class GameSound : public Oxbrace::SingletonMono<GameSound> {
public:
    static void PlayButtonSFX();
    static void PlayHitMeleeSFX();
};

}  // namespace Quillfen
