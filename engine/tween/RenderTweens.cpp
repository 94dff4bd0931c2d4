/*
 * Builds tweens over one property of a render object from a getter, a setter, an end value and a
 * duration. The lambdas keep a reference to the target, so they must not run once it is destroyed;
 * SetLink ties each tween to that target.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Writes the whole colour, alpha included, so it competes with a DOFade running on the same
// renderer.
TweenHandle RenderTweens::DOColor(Renderer& target, Color end, float duration) {
    return Tweens::To([&target] { return target.color; }, [&target](Color c) { target.color = c; }, end,
                      duration)
        .SetLink(target);
}

TweenHandle RenderTweens::DOFade(Renderer& target, float endAlpha, float duration) {
    return Tweens::To([&target] { return target.color.a; }, [&target](float a) { target.color.a = a; },
                      endAlpha, duration)
        .SetLink(target);
}

TweenHandle RenderTweens::DOOrthoSize(Camera& target, float end, float duration) {
    return Tweens::To([&target] { return target.orthographicSize; },
                      [&target](float size) { target.orthographicSize = size; }, end, duration)
        .SetLink(target);
}

}  // namespace engine
