#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Observer/ObservableValue.h"

namespace engine {
class Transform;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Quillfen {

// The result screen's wheel: an arrow turning on game time over segments that each name a multiplier.
// The multiplier under the arrow is published as CurMultiplier and its segment is highlighted.
class BonusSpin : public engine::Component {
public:
    struct ItemData {
        int multiplier = 1;
        float maxAngle = 0;  // degrees in [-360, 0]; a segment holds the angles a with a - 360 >= maxAngle
    };

    Oxbrace::ObservableValue<int> CurMultiplier{0};

    void Stop() { _isStop = true; }
    bool IsStopped() const { return _isStop; }
    // The index of the segment under an angle in degrees (any value; it is taken modulo 360). A wheel
    // without segments answers -1; an angle no segment covers answers 0.
    int GetItemIndex(float angle) const;
    // The segment under an angle; a wheel without segments answers a multiplier of 1.
    ItemData GetItemData(float angle) const;
    // The multiplier of the segment under the arrow now, even before the wheel's first turn has
    // published it; a wheel without an arrow answers CurMultiplier.
    int MultiplierUnderArrow() const;

    // The bonus wheel of the result screens: six coloured segments, a highlight over each, the
    // multipliers on the rim, and the needle, which turns with the arrow and stops short of the
    // multipliers, centred at `position` in the parent, `diameter` across.
    static BonusSpin& Build(engine::Transform* parent, engine::Vec2 position, float diameter = 460);
    // The same wheel over other segments, listed as the wheel lists them.
    static BonusSpin& Build(engine::Transform* parent, engine::Vec2 position, float diameter,
                            std::vector<ItemData> segments);

protected:
    void OnEnable() override { _isStop = false; }
    void Update() override;

private:
    float _speed = 180;  // degrees a second
    engine::Ref<engine::RectTransform> _arrow;
    // Listed with decreasing maxAngle so that each one takes the angles the earlier ones left.
    std::vector<ItemData> _itemDatas;
    std::vector<engine::Ref<engine::GameObject>> _highlights;

    void ShowSegment(int index);

    bool _isStop = false;
};

}  // namespace Quillfen
