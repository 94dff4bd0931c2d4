#pragma once

#include "game/UI/Kit/UiKit.h"

namespace engine {
class AudioSource;
}

namespace Quillfen::ui {

// Builders for the widgets that many views share, in canvas units of the 1080 x 1920 reference. Use
// them inside a template or a scene build, where components wake once the whole tree is made.

// The round red cross in the top-right corner of a card, with no action of its own.
engine::Button& CloseCross(engine::Transform* card);
// A full-screen backdrop behind a view: it takes every press, so nothing under the view can be pressed.
engine::Image& Backdrop(engine::Transform* parent, engine::Color color = palette::Backdrop);
// A view's backdrop, which takes every press around the card, and the card. The returned image is the
// card's edge; its child "face" is the surface the content sits on.
engine::Image& ViewCard(engine::GameObject& root, engine::Vec2 size, engine::Vec2 position = {});
// The card's title at its top. Beside a close button it keeps clear of the button's corner on both
// sides, so it stays centred; a long title shrinks to fit.
engine::Label& CardTitle(engine::Transform* card, const std::string& text, bool besideCloseButton = true);
// The mark every button that plays an ad carries: a white badge with a play sign and "AD", sitting on
// the top-right corner of `button` (a button or one face of it).
engine::GameObject& AdMark(engine::Transform* button);
// The ladder's points, wherever they show: a violet shield with a white star, unlike a coin.
engine::Image& LadderPointIcon(engine::Transform* parent, const std::string& name, Anchor anchor,
                               engine::Vec2 position, float size);
engine::Sprite LadderPointSprite();
// A rating star: a grey star to press, with the gold star `fill` over it that shows it chosen.
engine::Button& StarButton(engine::Transform* parent, const std::string& name, engine::Vec2 position,
                           float size, engine::GameObject*& fill);
// A medal of a first, second or third place: a disc on two ribbon tails, with the place on it.
engine::GameObject& Medal(engine::Transform* parent, const std::string& name, int place,
                          engine::Vec2 position, float size);
// The looping sound of the bonus wheel, on `popup`: started by the popup when it opens, and sent through the
// sound service's effects group so that the sound switch silences it with the other effects.
engine::AudioSource& BonusWheelSound(engine::GameObject& popup);

}  // namespace Quillfen::ui
