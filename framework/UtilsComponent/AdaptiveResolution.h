#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"

namespace Oxbrace {

// Derives camera sizes from the screen's aspect ratio (longer side over shorter, so portrait and
// landscape agree): the sizes made for _baseAspect scaled by how far the screen is from it, or the
// fixed sizes of the matching aspect class.
class AdaptiveResolution : public engine::Component {
public:
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0;  // the class takes aspects strictly above this
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;
    };

    // (ortho size, perspective size), after each adaptation of any instance.
    static inline engine::StaticEvent<float, float> OnAdapt;

    float _baseAspect = 16.0f / 9.0f;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos = {
        {"IphoneX", 2.0f},
        {"Iphone8", 1.7f},
        {"Ipad", 1.3f},
    };

    engine::Event<float> OnAdaptOrthoSize;
    engine::Event<float> OnAdaptPerspectiveSize;

    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }
    // Index in _adaptiveInfos of the class chosen by the last adaptation; -1 when none matched.
    int CurInfoIndex() const { return _curInfoIndex; }

    // Does nothing while the screen's aspect is the one last adapted to.
    void Adapt();

protected:
    void Awake() override;

private:
    float _curAspect = 0;
    float _aspectScale = 0;
    float _curOrthoSize = 0;
    float _curPerspectiveSize = 0;
    int _curInfoIndex = -1;
};

}  // namespace Oxbrace
