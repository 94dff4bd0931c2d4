/*
 * Builds the tweens that move, turn and scale a transform, each from a getter and a setter lambda
 * over the target. Moves and scales go through Linked, while rotations go through Rotation, which
 * has an angle option to set before the manager takes the tween. The lambdas hold the transform by
 * reference, so both helpers link the tween to it, and AdvanceBy checks that link before it moves
 * the tween.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// T is deduced from the end value, so a Vec3 end tweens a whole vector and a float end a single
// number. The handle is copied out before the temporary behind SetLink's reference goes away.
template <class T, class G, class S>
TweenHandle Linked(Transform& target, G getter, S setter, T end, float duration) {
    return Tweens::To(std::move(getter), std::move(setter), end, duration).SetLink(target);
}

TweenHandle Rotation(Transform& target, float end, float duration, bool beyond360, bool local) {
    auto tween = std::make_unique<ValueTween<float>>(
        [&target, local] { return local ? target.LocalRotationZ() : target.RotationZ(); },
        [&target, local](float z) { local ? target.SetLocalRotationZ(z) : target.SetRotationZ(z); }, end,
        duration);
    // Set while the pointer still has its concrete type, since a TweenHandle offers no call for
    // it.
    tween->SetShortestAngle(!beyond360);
    return TweenHandle(TweenManager::Add(std::move(tween))).SetLink(target);
}

}  // namespace

TweenHandle TransformTweens::DOMove(Transform& target, Vec3 end, float duration) {
    return Linked(
        target, [&target] { return target.Position(); }, [&target](Vec3 p) { target.SetPosition(p); }, end,
        duration);
}

TweenHandle TransformTweens::DOMoveX(Transform& target, float end, float duration) {
    return Linked(
        target, [&target] { return target.Position().x; },
        [&target](float x) {
            // Reads the whole position again at every step and changes only x, so a DOMoveY
            // running on the same transform keeps its y.
            Vec3 p = target.Position();
            p.x = x;
            target.SetPosition(p);
        },
        end, duration);
}

TweenHandle TransformTweens::DOMoveY(Transform& target, float end, float duration) {
    return Linked(
        target, [&target] { return target.Position().y; },
        [&target](float y) {
            Vec3 p = target.Position();
            p.y = y;
            target.SetPosition(p);
        },
        end, duration);
}

TweenHandle TransformTweens::DOLocalMove(Transform& target, Vec3 end, float duration) {
    return Linked(
        target, [&target] { return target.LocalPosition(); },
        [&target](Vec3 p) { target.SetLocalPosition(p); }, end, duration);
}

TweenHandle TransformTweens::DOLocalMoveX(Transform& target, float end, float duration) {
    return Linked(
        target, [&target] { return target.LocalPosition().x; },
        [&target](float x) {
            // Read and written back in local space, so y and z return unchanged whatever the
            // parent does.
            Vec3 p = target.LocalPosition();
            p.x = x;
            target.SetLocalPosition(p);
        },
        end, duration);
}

TweenHandle TransformTweens::DOLocalMoveY(Transform& target, float end, float duration) {
    return Linked(
        target, [&target] { return target.LocalPosition().y; },
        [&target](float y) {
            Vec3 p = target.LocalPosition();
            p.y = y;
            target.SetLocalPosition(p);
        },
        end, duration);
}

TweenHandle TransformTweens::DORotateZ(Transform& target, float endDegrees, float duration, bool beyond360) {
    return Rotation(target, endDegrees, duration, beyond360, false);
}

TweenHandle TransformTweens::DOLocalRotateZ(Transform& target, float endDegrees, float duration,
                                            bool beyond360) {
    return Rotation(target, endDegrees, duration, beyond360, true);
}

TweenHandle TransformTweens::DOScale(Transform& target, float end, float duration) {
    // One factor for all three axes, z included.
    return DOScale(target, Vec3{end, end, end}, duration);
}

TweenHandle TransformTweens::DOScale(Transform& target, Vec3 end, float duration) {
    return Linked(
        target, [&target] { return target.LocalScale(); }, [&target](Vec3 s) { target.SetLocalScale(s); },
        end, duration);
}

}  // namespace engine
