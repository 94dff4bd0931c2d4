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

// Width 200 with aspect 0.5 gives 200 by 100.
void SetSizeByWidth(engine::RectTransform& rectTf, float width, float aspect) {
    rectTf.SetSizeDelta({width, width * aspect});
}

// Height 100 with aspect 0.5 gives 200 by 100; aspect must not be zero, as it divides.
void SetSizeByHeight(engine::RectTransform& rectTf, float height, float aspect) {
    rectTf.SetSizeDelta({height / aspect, height});
}

void SetLeft(engine::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void SetRight(engine::RectTransform& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void SetTop(engine::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void SetBottom(engine::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

}  // namespace Oxbrace
