/*
 * Passes the boss to its skeleton graphic under the "Idle" name; a standard exception thrown there
 * is logged with the boss id and stops here.
 */
#include "game/UI/BossMode/BossItemView.h"

#include <exception>

#include "engine/core/Debug.h"
#include "game/Core/Unit/UnitData.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace Quillfen {

void BossItemView::Init(const UnitData& unitData) {
    if (!_unitSkeletonGraphic) return;
    try {
        _unitSkeletonGraphic->UpdateUI(unitData, "Idle", true);
    } catch (const std::exception& e) {
        engine::Debug::LogError("BossItemView: cannot show boss '" + unitData.id + "': " + e.what());
    }
}

}  // namespace Quillfen
