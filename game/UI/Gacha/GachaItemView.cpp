#include "game/UI/Gacha/GachaItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/UI/Unit/UnitInfoUI.h"

namespace Quillfen {

void GachaItemView::Init(const UnitData* data) {
    unitData = data;
    if (_unitInfoUI) {
        // A cell left over from an earlier opening must not keep showing that unit.
        _unitInfoUI->gameObject().SetActive(data != nullptr);
        if (data) _unitInfoUI->Init(*data);
    }
    UpdateBg(false);
}

void GachaItemView::UpdateBg(bool isHighlight) {
    _highlighted = isHighlight;
    if (_bg) _bg->sprite = isHighlight ? _highlightBg : _normalBg;
}

}  // namespace Quillfen
