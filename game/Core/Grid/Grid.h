#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/Core/Grid/GridData.h"

namespace Quillfen {

class BaseUnit;
class Slot;

// One board of 3 rows by 5 columns; cell index = row * 5 + column. The player's board is filled by
// buying and merging, the enemy board from a layout.
class Grid : public engine::Component {
public:
    static constexpr int MAX_COLUMN_COUNT = 5;
    static constexpr int MAX_ROW_COUNT = 3;
    static constexpr int SLOT_COUNT = MAX_COLUMN_COUNT * MAX_ROW_COUNT;

    // Three rows of five cells, built when the board wakes.
    std::vector<std::vector<engine::Ref<Slot>>> Rows;

    bool IsPlayer() const { return _isPlayer; }
    const std::vector<engine::Ref<Slot>>& Slots() const { return _slots; }

    // Clears the board, then creates each unit of the layout on its cell. Throws std::invalid_argument
    // for an id that the unit table lacks or an index outside 0 to 14; the board is left clear then.
    void SpawnUnits(const GridData& gridData);
    // Every unit on the board leaves its cell and goes back to its pool.
    void DestroyUnits();
    // The units on the board in cell-index order.
    std::vector<engine::Ref<BaseUnit>> GetAllUnits() const;
    // The board's layout: cell index to unit id for every cell with a unit.
    GridData GetGridData() const;
    // The cell nearest to the point (squared 3D distance); the lower index wins a tie. Null only for
    // a board without cells.
    Slot* GetNearestSlot(engine::Vec3 position) const;
    // Every cell holds a unit; a cell with only a bubble offer is not full.
    bool IsGridFull() const;

    // A board of SLOT_COUNT cells named `name`, the player's below the middle line or the enemy's above.
    static Grid& Build(const char* name, bool isPlayer);

    // A board's side and its cells in index order, as the board's look lays them out.
    struct Parts {
        bool isPlayer = false;
        std::vector<Slot*> slots;
    };

    Grid() = default;
    explicit Grid(const Parts& parts);

protected:
    // A board without exactly 15 cells is reported and never starts: SpawnUnits then throws.
    void Awake() override;

private:
    // --- set in the scene
    // Units spawned on this board belong to the player.
    bool _isPlayer = false;
    // The 15 cells in cell-index order.
    std::vector<engine::Ref<Slot>> _slots;
};

}  // namespace Quillfen
