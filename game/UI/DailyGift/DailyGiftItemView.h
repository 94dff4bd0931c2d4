#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

struct RewardData;

// One day of the gift calendar: bright while its gift is still to come, dark once claimed.
class DailyGiftItemView : public engine::Component {
public:
    // Fills the day from the gift table's row at dayIndex (from 0). A day the table has no gift for is
    // hidden; false then.
    bool Init(int dayIndex);

    static std::string QuantityText(const RewardData& reward);

    // The card of the `dayIndex`-th day of the week, at `at` in the calendar: a claimable face and a claimed
    // one.
    static DailyGiftItemView& Build(engine::Transform* parent, int dayIndex, engine::Vec2 at);

private:
    engine::Ref<engine::GameObject> _normalGroup;
    engine::Ref<engine::GameObject> _darkGroup;
    engine::Ref<engine::Label> _dayText;
    engine::Ref<engine::Label> _darkDayText;
    engine::Ref<engine::Label> _quantityText;
    engine::Ref<engine::Label> _darkQuantityText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _darkImage;
};

}  // namespace Quillfen
