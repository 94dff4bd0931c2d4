/*
 * Copies the unit renderer's sorting layer and offset order to the target on each LateUpdate,
 * writing only values that differ.
 */
#include "game/Core/Unit/AlignSortingLayer.h"

#include <algorithm>

#include "game/Core/Unit/UnitVisual.h"

namespace Quillfen {

AlignSortingLayer::AlignSortingLayer(const Parts& parts)
    : _sourceUnit(parts.sourceUnit), _target(parts.target), _offset(parts.offset) {}

void AlignSortingLayer::LateUpdate() {
    const UnitVisual* source = _sourceUnit.Get();
    engine::Renderer* target = _target.Get();
    const engine::Renderer* from = source ? source->MeshRenderer() : nullptr;
    if (!from || !target) return;
    if (target->sortingLayerName != from->sortingLayerName) target->sortingLayerName = from->sortingLayerName;
    // The sum is clamped to UnitVisual's range, so near the top the gap shrinks: three below the
    // maximum, an offset of 5 adds only 3.
    long order = static_cast<long>(from->sortingOrder) + _offset;
    int clamped = static_cast<int>(
        std::clamp<long>(order, UnitVisual::MIN_SORTING_ORDER, UnitVisual::MAX_SORTING_ORDER));
    if (target->sortingOrder != clamped) target->sortingOrder = clamped;
}

}  // namespace Quillfen
