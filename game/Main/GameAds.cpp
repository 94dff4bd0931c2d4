#include "game/Main/GameAds.h"

namespace Quillfen {

engine::Routine GameAds::Init() { co_return; }

void GameAds::ShowAppOpenAds() { _appOpenAdsReady = false; }

void GameAds::ShowBanner() {}

}  // namespace Quillfen
