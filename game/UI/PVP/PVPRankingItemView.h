#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

struct PVPTopRankData;

// One place on the ladder: the first three wear a medal and their own background instead of a number.
class PVPRankingItemView : public engine::Component {
public:
    void Init(const PVPTopRankData& data);
    float Height() const;

    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<engine::Label> _top1NameText;
    engine::Ref<engine::Label> _normalNameText;
    engine::Ref<engine::Label> _pointText;
    engine::Ref<engine::Label> _rankingText;
    engine::Ref<engine::Image> _bgImage;
    engine::Sprite _top1BgSprite;
    engine::Sprite _top2BgSprite;
    engine::Sprite _top3BgSprite;
    engine::Sprite _normalBgSprite;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::GameObject> _top1Icon;
    engine::Ref<engine::GameObject> _top2Icon;
    engine::Ref<engine::GameObject> _top3Icon;
};

}  // namespace Quillfen
