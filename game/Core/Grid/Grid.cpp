/*
 * Keeps one side's cells and turns layouts into units and back. Awake checks the cell list and
 * builds Rows from it; Rows left empty marks a board that failed to start, and SpawnUnits refuses
 * to fill such a board. SpawnUnits and GetGridData mirror each other, both using a map from cell
 * index to unit id. The remaining methods walk the flat cell list and allow for unset cells.
 */
#include "game/Core/Grid/Grid.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Grid/Slot.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Core/Unit/UnitConfigSO.h"
#include "game/Main/MainManager.h"

namespace Quillfen {

Grid::Grid(const Parts& parts) : _isPlayer(parts.isPlayer), _slots(parts.slots.begin(), parts.slots.end()) {}

void Grid::Awake() {
    // Cleared first, so both early returns below leave Rows empty.
    Rows.clear();
    if (_slots.size() != SLOT_COUNT) {
        engine::Debug::LogError("Grid '" + gameObject().Path() + "': a board needs " +
                                std::to_string(SLOT_COUNT) + " cells, it has " +
                                std::to_string(_slots.size()));
        return;
    }
    // A pass of its own before any cell is written: either every cell gets its row and column or
    // none does.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) {
            engine::Debug::LogError("Grid '" + gameObject().Path() + "': cell " + std::to_string(i) +
                                    " is not set");
            return;
        }
    }
    Rows.assign(MAX_ROW_COUNT, {});
    for (int r = 0; r < MAX_ROW_COUNT; ++r) {
        for (int c = 0; c < MAX_COLUMN_COUNT; ++c) {
            // The reverse of the split in Slot::Build. With five columns, row 2 and column 3 give
            // index 13.
            const engine::Ref<Slot>& slot = _slots[static_cast<size_t>(r * MAX_COLUMN_COUNT + c)];
            slot->RowIndex = r;
            slot->ColumnIndex = c;
            Rows[static_cast<size_t>(r)].push_back(slot);
        }
    }
}

void Grid::SpawnUnits(const GridData& gridData) {
    // The old army goes before any check, so an empty layout simply clears the board.
    DestroyUnits();
    if (Rows.empty())
        throw std::logic_error("Grid '" + gameObject().Path() + "': the board did not start (see its cells)");
    const MainManager& main = *MainManager::I();
    if (!main.unitConfigSO) {
        throw std::logic_error("Grid '" + gameObject().Path() +
                               "': units are spawned from MainManager's unit table");
    }
    // Checked before anything is made, so a bad layout leaves the board clear rather than half filled.
    for (const auto& [index, id] : gridData.slotUnitDic) {
        // On 15 cells, 0 to 14 pass while -1 and 15 are refused. The negative test matters because
        // the index is later cast to size_t, where -1 would become a huge number.
        if (index < 0 || index >= static_cast<int>(_slots.size())) {
            throw std::invalid_argument("Grid '" + gameObject().Path() + "': layout cell " +
                                        std::to_string(index) + " (\"" + id + "\") is outside 0 to " +
                                        std::to_string(_slots.size() - 1));
        }
        if (!main.unitConfigSO->GetUnitData(id)) {
            throw std::invalid_argument("Grid '" + gameObject().Path() + "': layout cell " +
                                        std::to_string(index) + " names \"" + id +
                                        "\", which is not in the unit table");
        }
    }
    for (const auto& [index, id] : gridData.slotUnitDic) {
        // Needs no null check, since the pass above found a row for each id.
        const UnitData* row = main.unitConfigSO->GetUnitData(id);
        BaseUnit& unit = row->CreateUnit(_isPlayer);
        _slots[static_cast<size_t>(index)]->SetUnit(unit);
    }
}

void Grid::DestroyUnits() {
    // The null test lets this run on a board whose cells failed the check in Awake.
    for (const engine::Ref<Slot>& slot : _slots)
        if (slot && slot->HasUnit()) slot->Unit()->Destroy();
}

// Units come in cell-index order, front row first and left to right.
std::vector<engine::Ref<BaseUnit>> Grid::GetAllUnits() const {
    std::vector<engine::Ref<BaseUnit>> units;
    for (const engine::Ref<Slot>& slot : _slots)
        if (slot && slot->HasUnit()) units.emplace_back(slot->Unit());
    return units;
}

GridData Grid::GetGridData() const {
    GridData data;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const engine::Ref<Slot>& slot = _slots[i];
        // Empty cells get no entry, and a unit without a data row is left out as it has no id to
        // store. Only the id is kept, nothing else about the unit's state.
        if (slot && slot->HasUnit() && slot->Unit()->UnitData())
            data.slotUnitDic.Set(static_cast<int>(i), slot->Unit()->UnitData()->id);
    }
    return data;
}

Slot* Grid::GetNearestSlot(engine::Vec3 position) const {
    Slot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<Slot>& slot : _slots) {
        if (!slot) continue;
        engine::Vec3 d = slot->transform().Position() - position;
        // The squared distance orders the cells just as the true one would, without a square root.
        // There is no upper limit, so even a point far off the board gets a cell.
        float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // Strictly less, so of two equally near cells the one with the lower index wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot.Get();
        }
    }
    return best;
}

bool Grid::IsGridFull() const {
    // An unset cell counts as not full.
    for (const engine::Ref<Slot>& slot : _slots)
        if (!slot || !slot->HasUnit()) return false;
    return true;
}

}  // namespace Quillfen
