#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/EBannerPosition.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace sdk {

class AdNetworkDriver;

// A banner: a strip across the bottom (or top) of the window over a background of the wrapper's
// choosing; pressing it counts as a click on the ad.
class AdBannerStrip : public engine::Component {
public:
    static AdBannerStrip& Create(AdNetworkDriver& driver, engine::Transform& canvas, const AdInfo& info,
                                 EBannerPosition position);

    engine::Ref<engine::Image> _background;

    void SetBackground(engine::Color color);
    const AdInfo& Info() const { return _info; }

private:
    engine::Ref<AdNetworkDriver> _driver;
    AdInfo _info;
};

}  // namespace sdk
