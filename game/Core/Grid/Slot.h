#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleBurst.h"

namespace engine {
class Transform;
}

namespace Quillfen {

class BaseUnit;

// One cell of a board: what stands on it (nothing, a unit or a free-unit bubble offer), the
// drop-target highlight, the markers of a unit that has a merge partner and the merge effects.
class Slot : public engine::Component {
public:
    // Set by the bubble offer placed on the cell; cleared by SetUnit or the offer's end.
    bool HasBubbleOffer = false;
    // Set once when the board starts.
    int RowIndex = 0;
    int ColumnIndex = 0;

    // The parent under which the cell's unit stands (the cell itself when none is set).
    engine::Transform& UnitContainer() const;
    BaseUnit* Unit() const { return _unit.Get(); }

    // A unit is set and its object still exists.
    bool HasUnit() const { return _unit.Get() != nullptr; }
    // Neither a unit nor a bubble offer.
    bool IsEmpty() const { return !HasUnit() && !HasBubbleOffer; }

    // Takes the unit: it stands at the container's origin and knows this cell. A bubble offer on the
    // cell ends. The cell the unit came from is not cleared here: the caller does that.
    void SetUnit(BaseUnit& unit);
    void ClearUnit() { _unit = nullptr; }

    void ToggleHighlight(bool isOn);
    // On: the marker of the unit's family shows (none without a unit); off: both hide.
    void ToggleMergeableVFX(bool isOn);
    // The merge effect of the family of the cell's unit; nothing on an empty cell.
    void PlayMergeVFX();

    // The `index`-th cell of `board`: its tile, which the pointer picks, the highlight, the merge
    // markers and bursts, and the place its unit stands.
    static Slot& Build(engine::Transform& board, int index, bool isPlayer);

    // The cell's highlight, merge markers and bursts, and the place its unit stands.
    struct Parts {
        engine::GameObject* highlight = nullptr;
        engine::GameObject* meleeMergeableVFX = nullptr;
        engine::GameObject* rangerMergeableVFX = nullptr;
        engine::ParticleBurst* meleeMergeVFX = nullptr;
        engine::ParticleBurst* rangedMergeVFX = nullptr;
        engine::Transform* unitContainer = nullptr;
    };

    Slot() = default;
    explicit Slot(const Parts& parts);

private:
    // --- set in the scene
    engine::Ref<engine::GameObject> _highlight;
    engine::Ref<engine::GameObject> _meleeMergeableVFX;
    engine::Ref<engine::GameObject> _rangerMergeableVFX;
    engine::Ref<engine::ParticleBurst> _meleeMergeVFX;
    engine::Ref<engine::ParticleBurst> _rangedMergeVFX;
    engine::Ref<engine::Transform> _unitContainer;

    engine::Ref<BaseUnit> _unit;
};

}  // namespace Quillfen
