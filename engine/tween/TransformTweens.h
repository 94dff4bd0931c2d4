#pragma once

#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// Moves, turns and scales of a transform, each linked to the transform's object. Per-axis moves
// leave the other axes to whatever else moves them. Rotations are about z, in degrees.
class TransformTweens {
public:
    static TweenHandle DOMove(Transform& target, Vec3 end, float duration);
    static TweenHandle DOMoveX(Transform& target, float end, float duration);
    static TweenHandle DOMoveY(Transform& target, float end, float duration);
    static TweenHandle DOLocalMove(Transform& target, Vec3 end, float duration);
    static TweenHandle DOLocalMoveX(Transform& target, float end, float duration);
    static TweenHandle DOLocalMoveY(Transform& target, float end, float duration);
    // The short way round unless beyond360, which turns through the whole difference (720 = two turns).
    static TweenHandle DORotateZ(Transform& target, float endDegrees, float duration, bool beyond360 = false);
    static TweenHandle DOLocalRotateZ(Transform& target, float endDegrees, float duration,
                                      bool beyond360 = false);
    // Local scale.
    static TweenHandle DOScale(Transform& target, float end, float duration);
    static TweenHandle DOScale(Transform& target, Vec3 end, float duration);
};

}  // namespace engine
