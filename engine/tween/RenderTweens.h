#pragma once

#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Camera;
class Renderer;

// Colour and fade of a world renderer and the camera's size, each linked to the target's object.
class RenderTweens {
public:
    static TweenHandle DOColor(Renderer& target, Color end, float duration);
    // Alpha only; the colour's other channels stay free for others to change.
    static TweenHandle DOFade(Renderer& target, float endAlpha, float duration);
    static TweenHandle DOOrthoSize(Camera& target, float end, float duration);
};

}  // namespace engine
