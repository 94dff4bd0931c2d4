#pragma once

#include "framework/UI/BaseUIView.h"

namespace Quillfen {

// Covers the screen while an interstitial ad is made ready; the ad facade opens and closes it by
// identifier. Its template does the work: a dim backdrop that takes every press, and a short notice.
class LoadingAdPopup : public Oxbrace::BaseUIView {};

}  // namespace Quillfen
