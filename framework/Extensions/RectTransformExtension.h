#pragma once

#include "engine/ui/RectTransform.h"

namespace Oxbrace {

// Makes a UI rectangle fill its parent exactly: position and offsets zero, scale one, anchors (0,0)-(1,1).
void StretchFullParent(engine::RectTransform& rt);

// Size from one side and an aspect (height over width).
void SetSizeByWidth(engine::RectTransform& rectTf, float width, float aspect);
void SetSizeByHeight(engine::RectTransform& rectTf, float height, float aspect);
// Insets from the parent's edges, as the offsets of a stretched rectangle; the other axis is kept.
void SetLeft(engine::RectTransform& rt, float left);
void SetRight(engine::RectTransform& rt, float right);
void SetTop(engine::RectTransform& rt, float top);
void SetBottom(engine::RectTransform& rt, float bottom);

}  // namespace Oxbrace
