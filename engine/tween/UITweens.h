#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;

// Tweens of UI elements, each linked to the element's component (and so to its object).
class UITweens {
public:
    static TweenHandle DOAnchorPos(RectTransform& target, Vec2 end, float duration);
    static TweenHandle DOAnchorPosX(RectTransform& target, float end, float duration);
    static TweenHandle DOAnchorPosY(RectTransform& target, float end, float duration);
    static TweenHandle DOSizeDelta(RectTransform& target, Vec2 end, float duration);
    static TweenHandle DOFade(CanvasGroup& target, float endAlpha, float duration);
    // Images and labels: the alpha of their colour.
    static TweenHandle DOFade(Graphic& target, float endAlpha, float duration);
    static TweenHandle DOColor(Graphic& target, Color end, float duration);
    static TweenHandle DOFillAmount(Image& target, float end, float duration);
    // Writes `end` over the label's text letter by letter, from the text the label holds when the
    // tween starts; the letters not yet replaced keep showing the old text. With richText the
    // colour tags of `end` are carried whole and never counted as letters.
    static TweenHandle DOText(Label& target, std::string end, float duration, bool richText = true);
};

}  // namespace engine
