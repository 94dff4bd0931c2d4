#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/UI/Kit/UiKit.h"

namespace engine {
class Transform;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

// The shown ladder points, kept current while the bar is on screen; its icon is where point flights land.
class PVPPointBar : public engine::Component {
public:
    int Value = 0;

    // World position of the icon: the target to give a point flight.
    engine::Vec2 IconPostion() const;

    // The ladder's points in a pill like the coin bar's, the shield for the coin.
    static PVPPointBar& Build(engine::Transform* parent, ui::Anchor anchor, engine::Vec2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _icon;

    void PVPManager_OnDisplayPointChanged(int value);

    engine::ListenerKey _displayPointKey;
    bool _subscribed = false;
};

}  // namespace Quillfen
