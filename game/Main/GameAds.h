#pragma once

#include "engine/core/Routine.h"
#include "framework/Singleton/SingletonMono.h"

namespace Quillfen {

// The game's ad facade. This build has no ad network yet: nothing is shown.
class GameAds : public Oxbrace::SingletonMono<GameAds> {
public:
    engine::Routine Init();
    // At most once a run.
    void ShowAppOpenAds();
    void ShowBanner();
    bool AppOpenAdsReady() const { return _appOpenAdsReady; }

private:
    bool _appOpenAdsReady = true;
};

}  // namespace Quillfen
