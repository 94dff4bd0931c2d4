/*
 * Builds a full-screen ad from the adui parts under the canvas it is given, then runs it from
 * Update. Open makes the whole tree, wires the buttons and hands back the component. The
 * count-down reaches its end at most once, which sets _watched and tells the driver; Close tells
 * the driver in turn and destroys the object. When both reports are made, watched comes before
 * closed. _watched and _closed go from false to true and never back.
 */
#include "sdk/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdNetworkDriver.h"
#include "sdk/ads/AdUiParts.h"

namespace sdk {

namespace {

using namespace engine;

// Interstitial and Banner both fall to the default, here and in the two functions below.
const char* ObjectName(EAdFormat format) {
    switch (format) {
        case EAdFormat::Rewarded:
            return "RewardedAd";
        case EAdFormat::AppOpen:
            return "AppOpenAd";
        default:
            return "InterstitialAd";
    }
}

Color CardColor(EAdFormat format) {
    switch (format) {
        case EAdFormat::Rewarded:
            return Color::FromBytes(46, 122, 92);
        case EAdFormat::AppOpen:
            return Color::FromBytes(70, 76, 150);
        default:
            return Color::FromBytes(150, 62, 96);
    }
}

const char* Headline(EAdFormat format) {
    switch (format) {
        case EAdFormat::Rewarded:
            return "Rewarded video";
        case EAdFormat::AppOpen:
            return "Welcome back";
        default:
            return "Advertisement";
    }
}

}  // namespace

AdOverlay& AdOverlay::Open(AdNetworkDriver& driver, Transform& canvas, const AdInfo& info, EAdViewer viewer,
                           float seconds) {
    using adui::CENTER;
    // Anchors from (0, 0) to (1, 1) with no extra size stretch the root over the whole canvas.
    RectTransform& root = adui::Rect(canvas, ObjectName(info.format), {0, 0}, {1, 1}, {}, {0, 0});
    // The backdrop takes every press, so nothing of the game below can be reached while the ad is up.
    Image& backdrop = root.gameObject().AddComponent<Image>();
    backdrop.color = Color::FromBytes(8, 10, 18, 245);
    backdrop.raycastTarget = true;

    Image& card = adui::Fill(root, "card", Sprite::Rounded(48), CardColor(info.format), CENTER, CENTER,
                             {0, 60}, {900, 1180});
    Button& adButton = card.gameObject().AddComponent<Button>();
    adButton.targetGraphic = &card;
    Label& headline = adui::Text(card.transform(), "headline", Headline(info.format), 96, adui::INK, CENTER,
                                 CENTER, {0, 380}, {820, 160});
    headline.bold = true;
    adui::Text(card.transform(), "body", "Local ad network\nThis is where an ad would play.", 52, adui::INK,
               CENTER, CENTER, {0, 60}, {800, 360});
    adui::Text(card.transform(), "badge", "AD", 44, Color::FromBytes(255, 214, 90), {0, 1}, {0, 1}, {80, -60},
               {120, 70});
    Label& countdown = adui::Text(card.transform(), "countdownText", "", 56, adui::INK, CENTER, CENTER,
                                  {0, -420}, {820, 120});
    Button& close = adui::TextButton(root, "closeButton", "Close", Color::FromBytes(60, 64, 80), {1, 1},
                                     {-170, -130}, {260, 120});

    AdOverlay& overlay = root.gameObject().AddComponent<AdOverlay>();
    overlay._driver = &driver;
    overlay._info = info;
    overlay._viewer = viewer;
    // A negative length becomes 0, so the first Update already counts the ad as watched.
    overlay._seconds = seconds > 0 ? seconds : 0;
    // Unscaled time, so the count-down goes on while the game's own time is slowed or stopped.
    overlay._startedAt = Time::UnscaledSeconds();
    overlay._countdownText = &countdown;
    overlay._closeButton = &close;
    overlay._adButton = &adButton;
    // A rewarded ad may be skipped, at the price of its reward; the others keep the viewer for their
    // count-down.
    close.gameObject().SetActive(info.format == EAdFormat::Rewarded);
    // The handlers capture a Ref and test it at each press, instead of holding a bare reference to
    // an overlay that Close destroys.
    Ref<AdOverlay> self(overlay);
    close.onClick.Add([self] {
        if (self) self->Close();
    });
    adButton.onClick.Add([self] {
        if (self && self->_driver) self->_driver->OnAdClicked(self->_info);
    });
    // Fills the label at once; it would stay empty until the first Update.
    overlay.ShowRemaining(overlay._seconds);
    return overlay;
}

void AdOverlay::ShowRemaining(double remaining) {
    if (!_countdownText) return;
    if (_watched) {
        _countdownText->text = _info.format == EAdFormat::Rewarded ? "Reward granted - close the ad" : "";
        return;
    }
    // Rounding up means 4.2 seconds left reads as 5, and 0 is not shown while time remains. The
    // text is rebuilt only when the whole number changes; _shownSeconds starts at -1, so the first
    // call gets through.
    int whole = static_cast<int>(std::ceil(remaining));
    if (whole == _shownSeconds) return;
    _shownSeconds = whole;
    const char* what = _info.format == EAdFormat::Rewarded ? "Reward in " : "Close in ";
    _countdownText->text = what + std::to_string(whole) + " s";
}

void AdOverlay::Update() {
    if (_closed || _watched) return;
    double remaining = _seconds - (Time::UnscaledSeconds() - _startedAt);
    if (remaining > 0) {
        ShowRemaining(remaining);
        return;
    }
    // Set before ShowRemaining(0), which would otherwise write "Reward in 0 s" instead of the
    // closing text.
    _watched = true;
    ShowRemaining(0);
    if (_closeButton) _closeButton->gameObject().SetActive(true);
    if (_driver) _driver->OnOverlayWatched(_info);
    // Must follow the watched report: Close tells the driver that the ad is over.
    if (_viewer == EAdViewer::Auto) Close();
}

void AdOverlay::Close() {
    if (_closed) return;
    // Raised before the driver is called, so a Close reached from inside OnOverlayClosed returns
    // at once and the driver hears of one closing.
    _closed = true;
    if (_driver) _driver->OnOverlayClosed(_info);
    GameObject::Destroy(gameObject());
}

}  // namespace sdk
