#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/EAdViewer.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

namespace sdk {

class AdNetworkDriver;

// A full-screen ad on the desktop: it covers the game, counts down on real time, and closes with its
// close button. An interstitial or app-open ad can be closed once its count-down is over; a rewarded
// ad can be closed at any time, but grants its reward only when it has run to its end. With nobody
// watching, it runs for a moment and closes itself as watched.
class AdOverlay : public engine::Component {
public:
    static AdOverlay& Open(AdNetworkDriver& driver, engine::Transform& canvas, const AdInfo& info,
                           EAdViewer viewer, float seconds);

    engine::Ref<engine::Label> _countdownText;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _adButton;

    const AdInfo& Info() const { return _info; }
    bool Watched() const { return _watched; }
    void Close();

protected:
    void Update() override;

private:
    void ShowRemaining(double remaining);

    engine::Ref<AdNetworkDriver> _driver;
    AdInfo _info;
    EAdViewer _viewer = EAdViewer::Person;
    float _seconds = 0;
    double _startedAt = 0;
    int _shownSeconds = -1;
    bool _watched = false;
    bool _closed = false;
};

}  // namespace sdk
