/*
 * Classifies the screen by its side ratio and forwards the build, network and address queries to
 * engine::Device.
 */
#include "framework/Helper/DeviceInfo.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/render/Screen.h"

namespace Oxbrace {

namespace {
// Sorting the sides makes portrait and landscape give the same ratio; the floor of 1 avoids
// dividing by zero.
float AspectRatio(int width, int height) {
    float longer = static_cast<float>(std::max(width, height));
    float shorter = static_cast<float>(std::max(1, std::min(width, height)));
    return longer / shorter;
}
}  // namespace

bool DeviceInfo::IsTallPhone(int width, int height) {
    return AspectRatio(width, height) >= 2.0f;
}
bool DeviceInfo::IsIpad(int width, int height) {
    // The limit sits just under 16:9, so 1920x1080 (1.778) is neither iPad nor tall phone, while
    // 2048x1536 (1.333) is an iPad.
    return AspectRatio(width, height) <= 1.775f;
}
bool DeviceInfo::IsTallPhone() {
    return IsTallPhone(engine::Screen::Width(), engine::Screen::Height());
}
bool DeviceInfo::IsIpad() {
    return IsIpad(engine::Screen::Width(), engine::Screen::Height());
}
bool DeviceInfo::IsDevelopment() {
    return engine::Device::IsDevelopmentBuild();
}
bool DeviceInfo::HasInternet() {
    return engine::Device::HasNetwork();
}
std::vector<std::string> DeviceInfo::GetLocalIPAddress() {
    return engine::Device::LocalIPv4Addresses();
}

}  // namespace Oxbrace
