#pragma once

#include "app/UiKit.h"

namespace engine {
class AudioSource;
}

namespace Oxbrace {
class BaseUIView;
}

namespace Quillfen {
class BonusSpin;
class CloseButton;
class CoinBar;
class CoinFlyUI;
class UnitInfoUI;
class UnitSkeletonGraphic;
}  // namespace Quillfen

namespace app::ui {

// Builders for the widgets that many views share, in canvas units of the 1080 x 1920 reference. Use
// them inside a template or a scene build, where components wake once the whole tree is made.

// A dark pill with a coin, the shown balance and a green plus: 420 x 110.
Quillfen::CoinBar& CoinBarWidget(engine::Transform* parent, Anchor anchor = Anchor::Top(), engine::Vec2 position = {0, -90});
// A round red cross in the corner of a card; closes `view` with its animation.
Quillfen::CloseButton& CloseButtonWidget(engine::Transform* parent, Oxbrace::BaseUIView& view,
                                         Anchor anchor = Anchor::Center(), engine::Vec2 position = {},
                                         float size = 110);
// Attack and hit points side by side (480 x 90), with the unit's icon on their left and its name below
// when asked for.
Quillfen::UnitInfoUI& UnitInfoWidget(engine::Transform* parent, Anchor anchor, engine::Vec2 position, bool withIcon,
                                     bool withName);
// The animated figure of a unit standing on `position` (its feet), `height` canvas units tall.
// The particle emitter and its attractor of a flight view (coins, ladder points), whose particles
// of `particleSize` fly from the emitter to the attractor.
void FlightParts(Quillfen::CoinFlyUI& view, engine::Sprite particle, engine::Vec2 particleSize);
// The bonus wheel of the result screens: six coloured segments, a highlight over each, the
// multipliers, and the arrow on top, centred at `position` in the parent.
Quillfen::BonusSpin& BonusWheelWidget(engine::Transform* parent, engine::Vec2 position);
// The looping sound of that wheel, on `popup`: started by the popup when it opens, and sent through the
// sound service's effects group so that the sound switch silences it with the other effects.
engine::AudioSource& BonusWheelSound(engine::GameObject& popup);
Quillfen::UnitSkeletonGraphic& UnitPictureWidget(engine::Transform* parent, Anchor anchor, engine::Vec2 position,
                                                 float height = 300);

}  // namespace app::ui
