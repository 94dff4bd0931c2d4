/*
 * Copies a unit's figures, icon and name into whichever widgets the panel has assigned.
 */
#include "game/UI/Unit/UnitInfoUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/CoinCalculator.h"

namespace Quillfen {

void UnitInfoUI::Init(const UnitData& unitData) {
    if (_atkText) _atkText->text = CoinCalculator::GetNumberText(unitData.attack, NUMBER_TEXT_FROM);
    if (_hpText) _hpText->text = CoinCalculator::GetNumberText(unitData.hp, NUMBER_TEXT_FROM);
    if (_icon) {
        _icon->sprite = unitData.icon();
        // Comes after the sprite is set, so the image takes the size of the new icon and not of
        // the one before.
        _icon->SetNativeSize();
    }
    if (_nameText) _nameText->text = unitData.displayName;
}

}  // namespace Quillfen
