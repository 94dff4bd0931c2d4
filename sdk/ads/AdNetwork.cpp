/*
 * Forwards the network's static calls to the driver of the current world, fixing the ad format for
 * each full-screen call. No state is kept here; requests, readiness and banners live in the
 * driver. Only the banner layout is worked out on this side, by converting the strip's screen
 * rectangle with the driver's density.
 */
#include "sdk/ads/AdNetwork.h"

#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdBannerStrip.h"
#include "sdk/ads/AdNetworkDriver.h"

namespace sdk {

namespace {
// Asked for afresh on each call, because a new world gets a new driver and a stored reference
// would point to the old one.
AdNetworkDriver& Net() {
    return AdNetworkDriver::Get();
}
}  // namespace

// InitializeSdk checks the key, so it has to be set before that call.
void AdNetwork::SetSdkKey(const std::string& key) {
    Net().SetSdkKey(key);
}
void AdNetwork::InitializeSdk() {
    Net().InitializeSdk();
}
bool AdNetwork::IsInitialized() {
    return Net().IsInitialized();
}

void AdNetwork::CreateBanner(const std::string& adUnitId, EBannerPosition position) {
    Net().CreateBanner(adUnitId, position);
}
void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Net().SetBannerBackgroundColor(adUnitId, color);
}
// Showing or hiding a unit that has no banner yet does nothing and is not remembered, so
// CreateBanner comes first.
void AdNetwork::ShowBanner(const std::string& adUnitId) {
    Net().SetBannerShown(adUnitId, true);
}
void AdNetwork::HideBanner(const std::string& adUnitId) {
    Net().SetBannerShown(adUnitId, false);
}

engine::Rect AdNetwork::GetBannerLayout(const std::string& adUnitId) {
    AdNetworkDriver& net = Net();
    AdBannerStrip* strip = net.BannerStrip(adUnitId);
    // Without a strip the layout is an empty rectangle. A hidden banner still has its strip, so it
    // gets a layout too.
    if (!strip) return {};
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&strip->transform());
    if (!rect) return {};
    engine::Rect screen = rect->ScreenRect();
    const float density = net.ScreenDensity();
    // Position and size are both divided: at density 2 a strip of 2160 x 240 pixels comes out as
    // 1080 x 120 units.
    return {screen.x / density, screen.y / density, screen.width / density, screen.height / density};
}
float AdNetwork::GetScreenDensity() {
    return Net().ScreenDensity();
}

void AdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Net().Load(adUnitId, EAdFormat::Interstitial);
}
bool AdNetwork::IsInterstitialReady(const std::string& adUnitId) {
    return Net().IsReady(adUnitId, EAdFormat::Interstitial);
}
uint64_t AdNetwork::ShowInterstitial(const std::string& adUnitId) {
    return Net().Show(adUnitId, EAdFormat::Interstitial);
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Net().Load(adUnitId, EAdFormat::Rewarded);
}
bool AdNetwork::IsRewardedAdReady(const std::string& adUnitId) {
    return Net().IsReady(adUnitId, EAdFormat::Rewarded);
}
uint64_t AdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    return Net().Show(adUnitId, EAdFormat::Rewarded);
}

void AdNetwork::LoadAppOpenAd(const std::string& adUnitId) {
    Net().Load(adUnitId, EAdFormat::AppOpen);
}
bool AdNetwork::IsAppOpenAdReady(const std::string& adUnitId) {
    return Net().IsReady(adUnitId, EAdFormat::AppOpen);
}
uint64_t AdNetwork::ShowAppOpenAd(const std::string& adUnitId) {
    return Net().Show(adUnitId, EAdFormat::AppOpen);
}

// Scripts given earlier are dropped here, so ScriptLoads and ScriptShows belong after this call.
void AdNetwork::BeginTestMode(const AdSettings& settings) {
    Net().UseTestMode(settings);
}
void AdNetwork::ScriptLoads(EAdFormat format, const std::vector<ELoadOutcome>& outcomes) {
    Net().ScriptLoads(format, outcomes);
}
void AdNetwork::ScriptShows(EAdFormat format, const std::vector<ScriptedShow>& shows) {
    Net().ScriptShows(format, shows);
}
int AdNetwork::LoadRequests(EAdFormat format) {
    return Net().LoadRequests(format);
}
int AdNetwork::ShowRequests(EAdFormat format) {
    return Net().ShowRequests(format);
}
bool AdNetwork::IsOverlayShowing() {
    return Net().IsOverlayShowing();
}
bool AdNetwork::IsBannerVisible(const std::string& adUnitId) {
    return Net().IsBannerVisible(adUnitId);
}
const AdSettings& AdNetwork::Settings() {
    return Net().Settings();
}

}  // namespace sdk
