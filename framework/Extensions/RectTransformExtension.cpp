#include "framework/Extensions/RectTransformExtension.h"

namespace Oxbrace {

void StretchFullParent(engine::RectTransform& rt) {
    rt.SetLocalPosition({0, 0, 0});
    rt.SetLocalScale({1, 1, 1});
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

}  // namespace Oxbrace
