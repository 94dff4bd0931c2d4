/*
 * Turns the screen's aspect into camera sizes: waking sorts the classes and adapts once, and a
 * later Adapt call does its work only when the aspect has changed.
 */
#include "framework/UtilsComponent/AdaptiveResolution.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace Oxbrace {

void AdaptiveResolution::Awake() {
    // Highest threshold first, so the first match in Adapt is the tightest one; classes with equal
    // thresholds keep their order.
    std::stable_sort(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                     [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    Adapt();
}

void AdaptiveResolution::Adapt() {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const float aspect = std::max(width, height) / std::min(width, height);
    if (aspect == _curAspect) return;
    _curAspect = aspect;
    // A 2400x1080 screen has aspect 2.222, so against 16:9 the scale is 1.25 and an ortho size of
    // 10 becomes 12.5; inverted, 0.8 and 8.
    _aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;

    auto match = std::find_if(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                              [aspect](const AdaptiveInfo& info) { return info.minAspect < aspect; });
    _curInfoIndex = -1;
    // With no class below the aspect, the sizes stay as they were and no event is raised.
    if (match == _adaptiveInfos.end()) return;
    _curInfoIndex = static_cast<int>(match - _adaptiveInfos.begin());

    if (match->manualSetSize) {
        _curOrthoSize = match->manualOrthoSize;
        _curPerspectiveSize = match->manualPerspectiveSize;
    } else {
        _curOrthoSize = _baseOrthoSize * _aspectScale;
        _curPerspectiveSize = _basePerspectiveSize * _aspectScale;
    }
    OnAdapt.Invoke(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(_curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(_curPerspectiveSize);
}

}  // namespace Oxbrace
