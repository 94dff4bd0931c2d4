/*
 * Ties a unit and its cell to each other and switches the cell's visuals. Each visual part may be
 * null, and its call then does nothing. Marker and burst are picked from the unit on the cell at
 * the time of the call, so a new unit must be set first.
 */
#include "game/Core/Grid/Slot.h"

#include "engine/core/Transform.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Offer/UnitBubbleOfferManager.h"

namespace Quillfen {

Slot::Slot(const Parts& parts)
    : _highlight(parts.highlight),
      _meleeMergeableVFX(parts.meleeMergeableVFX),
      _rangerMergeableVFX(parts.rangerMergeableVFX),
      _meleeMergeVFX(parts.meleeMergeVFX),
      _rangedMergeVFX(parts.rangedMergeVFX),
      _unitContainer(parts.unitContainer) {}

engine::Transform& Slot::UnitContainer() const {
    return _unitContainer ? *_unitContainer : transform();
}

void Slot::SetUnit(BaseUnit& unit) {
    _unit = &unit;
    unit.SetSlot(this);
    // The flag drops before EndOffer runs, so code reached from there already sees a cell with a
    // unit and no offer.
    if (HasBubbleOffer) {
        HasBubbleOffer = false;
        UnitBubbleOfferManager::I()->EndOffer(*this);
    }
    unit.transform().SetParent(&UnitContainer(), false);
    unit.transform().SetLocalPosition({});
    // Put, not walked: the physics must not sweep the unit along the way from its last place.
    if (engine::Collider2D* collider = unit.Colldier()) collider->MarkTeleported();
}

void Slot::ToggleHighlight(bool isOn) {
    if (_highlight) _highlight->SetActive(isOn);
}

void Slot::ToggleMergeableVFX(bool isOn) {
    bool melee = false;
    bool ranged = false;
    // Both flags stay false for an empty cell, so turning markers on also hides one left by an
    // earlier unit.
    if (isOn && HasUnit() && Unit()->UnitData()) {
        melee = Unit()->UnitData()->type == EUnitType::Melee;
        ranged = !melee;
    }
    if (_meleeMergeableVFX) _meleeMergeableVFX->SetActive(melee);
    if (_rangerMergeableVFX) _rangerMergeableVFX->SetActive(ranged);
}

void Slot::PlayMergeVFX() {
    if (!HasUnit() || !Unit()->UnitData()) return;
    engine::ParticleBurst* effect =
        Unit()->UnitData()->type == EUnitType::Ranged ? _rangedMergeVFX.Get() : _meleeMergeVFX.Get();
    if (effect) effect->Play();
}

}  // namespace Quillfen
