/*
 * Fills a popup with a unit's info, a quantity label and the unit's picture, and closes it on a
 * tap of the close button. Widgets that are not set are skipped.
 */
#include "game/UI/Result/FreeUnitPopup.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Core/Unit/UnitData.h"
#include "game/Main/GameSound.h"
#include "game/UI/Unit/UnitInfoUI.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

void FreeUnitPopup::Awake() {
    BasePopup::Awake();
    if (_closeButton)
        _closeButton->onClick.Add([this] {
            GameSound::PlayButtonSFX();
            CloseSelf(false);
        });
}

void FreeUnitPopup::Init(const UnitData& unitData, int quantity) {
    if (_unitInfoUI) _unitInfoUI->Init(unitData);
    if (_quantityText) _quantityText->text = "x" + std::to_string(quantity);
    if (!_unitSkeletonGraphic) return;
    // Done last and guarded: if the picture throws, the error is logged, and the info and quantity
    // already written stay on show.
    try {
        _unitSkeletonGraphic->UpdateUI(unitData, "Victory", true);
    } catch (const std::exception& e) {
        engine::Debug::LogError("FreeUnitPopup: cannot show unit '" + unitData.id + "': " + e.what());
    }
}

}  // namespace Quillfen
