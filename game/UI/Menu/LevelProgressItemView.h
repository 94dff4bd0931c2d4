#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Transform;
class GameObject;
class Image;
}  // namespace engine

namespace Quillfen {

// One cell of the level strip: a level already beaten, the one being played, or one ahead.
class LevelProgressItemView : public engine::Component {
public:
    enum class EState { Past = 0, Current = 1, Future = 2 };

    void Init(EState state, bool isBoss);
    EState State() const { return _state; }

    // The dot of the strip's `index`-th level, at `position` on the strip.
    static LevelProgressItemView& Build(engine::Transform* strip, int index, engine::Vec2 position);

private:
    engine::Ref<engine::Image> _image;
    engine::Sprite _curSprite;
    engine::Sprite _pasSprite;
    engine::Sprite _futureSprite;
    engine::Ref<engine::GameObject> _bossIcon;
    engine::Ref<engine::GameObject> _curVfx;

    EState _state = EState::Future;
};

}  // namespace Quillfen
