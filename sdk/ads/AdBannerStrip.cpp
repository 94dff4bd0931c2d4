/*
 * Builds the banner's UI objects and passes a press on the ad to the network driver. Create lays
 * out a full-width root with a background, centres the ad button on it and attaches the component
 * that remembers the driver, ad info and background. SetBackground recolours that background
 * later.
 */
#include "sdk/ads/AdBannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdNetworkDriver.h"
#include "sdk/ads/AdUiParts.h"

namespace sdk {

using namespace engine;

AdBannerStrip& AdBannerStrip::Create(AdNetworkDriver& driver, Transform& canvas, const AdInfo& info,
                                     EBannerPosition position) {
    const bool top = position == EBannerPosition::TopCenter;
    // The edge value serves as both anchor and pivot height, so the strip grows inwards from its
    // edge: 1 hangs it from the top, 0 stands it on the bottom.
    const float edge = top ? 1.0f : 0.0f;
    RectTransform& root =
        adui::Rect(canvas, "Banner", {0, edge}, {1, edge}, {}, {0, AdNetwork::BANNER_HEIGHT});
    root.SetPivot({0.5f, edge});
    root.SetAnchoredPosition({0, 0});
    Image& background = root.gameObject().AddComponent<Image>();
    background.color = Color::Clear();
    background.raycastTarget = false;

    // The ad itself is a standard 320 x 50 banner scaled to the strip's height.
    const float width = AdNetwork::BANNER_HEIGHT * 320 / 50;
    // At a height of 120 the width is 120 * 320 / 50 = 768; taking 12 off the height leaves the ad
    // 768 x 108.
    Image& ad = adui::Fill(root, "ad", Sprite::Rounded(12), Color::FromBytes(36, 92, 160), adui::CENTER,
                           adui::CENTER, {}, {width, AdNetwork::BANNER_HEIGHT - 12});
    Button& button = ad.gameObject().AddComponent<Button>();
    button.targetGraphic = &ad;
    adui::Text(ad.transform(), "text", "AD  Local ad network - sample banner", 40, adui::INK, {0, 0}, {1, 1},
               {}, {-24, 0});

    AdBannerStrip& strip = root.gameObject().AddComponent<AdBannerStrip>();
    strip._driver = &driver;
    strip._info = info;
    strip._background = &background;
    // The handler holds a Ref and tests it, then the driver, before use.
    Ref<AdBannerStrip> self(strip);
    button.onClick.Add([self] {
        if (self && self->_driver) self->_driver->OnAdClicked(self->_info);
    });
    return strip;
}

void AdBannerStrip::SetBackground(Color color) {
    if (_background) _background->color = color;
}

}  // namespace sdk
