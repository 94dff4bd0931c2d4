/*
 * Draws a unit's card from its table row and the player's unlocked units. It subscribes to
 * nothing, so the card is only as fresh as the last UpdateUI call.
 */
#include "game/UI/Collection/MyCollectionUnitItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/UserData.h"
#include "game/UI/Unit/UnitInfoUI.h"

namespace Quillfen {

void MyCollectionUnitItemView::Init(const UnitData& unitData) {
    _unitData = &unitData;
    if (_unitImage) _unitImage->sprite = unitData.icon();
}

void MyCollectionUnitItemView::UpdateUI() {
    if (!_unitData) return;
    // This must come before the hidden stats, which need the last word on a locked unit's labels.
    if (_unitInfoUI) _unitInfoUI->Init(*_unitData);
    const bool unlocked = UserData::I()->IsUnitUnlocked(_unitData->id);
    if (_unitImage) _unitImage->color = unlocked ? engine::Color::White() : engine::Color::Black();
    if (!unlocked) {
        if (_hpText) _hpText->text = HIDDEN_STAT;
        if (_attackText) _attackText->text = HIDDEN_STAT;
    }
    // The mark should be the opposite of unlocked, so equal flags mean it has to flip.
    if (_questionMark && _questionMark->ActiveSelf() == unlocked) _questionMark->SetActive(!unlocked);
}

}  // namespace Quillfen
