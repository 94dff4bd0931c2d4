#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Transform;
class Image;
}  // namespace engine

namespace Quillfen {

class UnitInfoUI;
struct UnitData;

// One cell of the gacha popup: the unit its row offers this time, on a normal or a lit background.
class GachaItemView : public engine::Component {
public:
    // The unit row the cell shows; null when its row named no known unit.
    const UnitData* unitData = nullptr;

    // Shows the unit (or an empty cell for null) on the normal background.
    void Init(const UnitData* data);
    void UpdateBg(bool isHighlight);
    bool IsHighlighted() const { return _highlighted; }

    // The cell of the table's row `index`, centred `y` from the middle of the popup's card.
    static GachaItemView& Build(engine::Transform* parent, int index, float y, float height);

private:
    engine::Ref<engine::Image> _bg;
    engine::Sprite _normalBg;
    engine::Sprite _highlightBg;
    engine::Ref<UnitInfoUI> _unitInfoUI;

    bool _highlighted = false;
};

}  // namespace Quillfen
