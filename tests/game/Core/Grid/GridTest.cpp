/*
 * Checks a board of cells end to end: a layout text becomes grid data, the grid spawns units from
 * it, and the tests read the result back through the cells, the unit list or the text form. Other
 * tests cover refusal of malformed boards and layouts, nearest-cell lookup, fullness, merge
 * markers and the link between a unit and its cell. A cell's index is row * 5 + column, so row 2,
 * column 4 is cell 14. The ready-made boards, cells and units come from the base fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Core/Grid/Grid.h"
#include "game/Core/Grid/GridData.h"
#include "game/Core/Grid/Slot.h"
#include "tests/game/Core/Unit/UnitFixture.h"
#include "tests/game/UI/ViewParts.h"

namespace Quillfen {
namespace {

class GridTest : public unittest::UnitFixture {
protected:
    // A text that does not parse records a non-fatal failure with its reason and yields an empty
    // layout, so the optional is not dereferenced when it holds nothing.
    GridData Layout(const std::string& text) {
        std::string why;
        auto data = GridData::Create(units, text, &why);
        EXPECT_TRUE(data) << why;
        return data ? *data : GridData{};
    }
    // Keeps the order of GetAllUnits, so comparing the result checks cell order as well as
    // content.
    std::vector<std::string> IdsOf(const Grid& grid) {
        std::vector<std::string> ids;
        for (const auto& unit : grid.GetAllUnits()) ids.push_back(unit->UnitData()->id);
        return ids;
    }
};

TEST_F(GridTest, CellsKnowTheirRowAndColumnAndRowsHoldFiveEach) {
    ASSERT_EQ(playerGrid->Rows.size(), 3u);
    for (int r = 0; r < Grid::MAX_ROW_COUNT; ++r) {
        ASSERT_EQ(playerGrid->Rows[static_cast<size_t>(r)].size(), 5u);
        for (int c = 0; c < Grid::MAX_COLUMN_COUNT; ++c) {
            const Slot& slot = *playerGrid->Rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Compares addresses: the row table must refer to the very cells of the flat list, not
            // to equal ones.
            EXPECT_EQ(&slot, &Cell(true, r * 5 + c));
            EXPECT_EQ(slot.RowIndex, r);
            EXPECT_EQ(slot.ColumnIndex, c);
        }
    }
    // Row 0 is each army's front: the two front rows face each other across the middle.
    EXPECT_GT(Cell(true, 0).transform().Position().y, Cell(true, 10).transform().Position().y);
    EXPECT_LT(Cell(false, 0).transform().Position().y, Cell(false, 10).transform().Position().y);
}

TEST_F(GridTest, ABoardWithoutFifteenCellsSaysSoAndRefusesUnits) {
    for (int count : {0, 14, 16}) {
        ErrorCatcher errors;
        auto& go = engine::GameObject::Create("BadGrid");
        // Kept inactive while the component is added, so the board wakes with its parts in place
        // when the object is switched on.
        go.SetActive(false);
        Grid::Parts parts{.isPlayer = true};
        // Borrows cells from the player's board; the modulo makes the sixteenth entry cell 0
        // again, so a count of 16 needs no extra cell.
        for (int i = 0; i < count; ++i) parts.slots.push_back(&Cell(true, i % 15));
        auto& grid = go.AddComponent<Grid>(parts);
        go.SetActive(true);
        ASSERT_EQ(errors.errors.size(), 1u) << count;
        EXPECT_NE(errors.errors[0].find("BadGrid': a board needs 15 cells, it has " + std::to_string(count)),
                  std::string::npos)
            << errors.errors[0];
        // The layout itself is valid, so the throw comes from the board's wrong cell count.
        EXPECT_THROW(grid.SpawnUnits(Layout(",,K1,, ,,,, ,,,,")), std::logic_error) << count;
        engine::GameObject::Destroy(go);
    }
}

TEST_F(GridTest, SpawnPlacesEachUnitOnItsCellForTheBoardsSideAndReadsBackTheLayout) {
    // Units sit at cells 2, 6, 12 and 14: V2 is second in the second row, so 5 + 1 = 6.
    const std::string text = ",,K3,, ,V2,,, ,,K1,,V1";
    playerGrid->SpawnUnits(Layout(text));
    EXPECT_EQ(IdsOf(*playerGrid), (std::vector<std::string>{"K3", "V2", "K1", "V1"}));
    EXPECT_EQ(playerGrid->GetGridData().ToGridString(), text);
    for (const auto& unit : playerGrid->GetAllUnits()) {
        EXPECT_TRUE(unit->IsPlayer());
        EXPECT_EQ(&unit->transform().Parent()->gameObject(), &unit->Slot()->UnitContainer().gameObject());
        EXPECT_EQ(unit->transform().LocalPosition(), engine::Vec3{});
    }
    enemyGrid->SpawnUnits(Layout(text));
    for (const auto& unit : enemyGrid->GetAllUnits()) EXPECT_FALSE(unit->IsPlayer());
}

TEST_F(GridTest, UnitsInCellsTwelveAndFourteenComeBackInCellOrder) {
    playerGrid->SpawnUnits(Layout(",,,, ,,,, ,,V1,,K1"));
    EXPECT_EQ(IdsOf(*playerGrid), (std::vector<std::string>{"V1", "K1"}));
}

TEST_F(GridTest, RespawningReturnsTheOldArmyToItsPoolsAndAnEmptyLayoutClearsTheBoard) {
    playerGrid->SpawnUnits(Layout(",,K1,, ,,,, ,,,,"));
    BaseUnit* first = Cell(true, 2).Unit();
    playerGrid->SpawnUnits(Layout(",,,, ,,,, K1,,,,"));
    EXPECT_FALSE(Cell(true, 2).HasUnit());
    // This holds only if the old army goes back to its pool before the new one is taken out.
    EXPECT_EQ(Cell(true, 10).Unit(), first);  // the same pooled copy, handed out again
    playerGrid->SpawnUnits(GridData{});
    EXPECT_TRUE(playerGrid->GetAllUnits().empty());
    EXPECT_FALSE(first->gameObject().ActiveSelf());
}

TEST_F(GridTest, ALayoutNamingAnUnknownUnitOrCellIsRefusedAndLeavesTheBoardClear) {
    playerGrid->SpawnUnits(Layout(",,K1,, ,,,, ,,,,"));
    struct Case {
        int index;
        const char* id;
    };
    // One unknown id on a valid cell, then a known id one past the last cell and one before the
    // first.
    for (Case c : {Case{3, "K99"}, Case{15, "K1"}, Case{-1, "K1"}}) {
        GridData bad;
        // A valid entry goes along with the bad one, so the empty board below shows that a refused
        // layout is not spawned in part.
        bad.slotUnitDic.Set(0, "K2");
        bad.slotUnitDic.Set(c.index, c.id);
        try {
            playerGrid->SpawnUnits(bad);
            ADD_FAILURE() << c.index << " " << c.id;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.id), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("PlayerGrid"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(playerGrid->GetAllUnits().empty());
    }
}

TEST_F(GridTest, NearestCellGoesByDistanceAndTheLowerIndexWinsATie) {
    engine::Vec3 c7 = Cell(true, 7).transform().Position();
    engine::Vec3 c14 = Cell(true, 14).transform().Position();
    EXPECT_EQ(playerGrid->GetNearestSlot(c7 + engine::Vec3{0.2f, -0.1f, 0}), &Cell(true, 7));
    // A point well outside the board still gets the closest cell; there is no distance limit.
    EXPECT_EQ(playerGrid->GetNearestSlot(c14 + engine::Vec3{5, -5, 0}), &Cell(true, 14));
    EXPECT_EQ(playerGrid->GetNearestSlot(c7 + engine::Vec3{0, 0, 3}), &Cell(true, 7));

    // Cells two units apart on a line, so points between them are exactly as far from both.
    auto& go = engine::GameObject::Create("LineGrid");
    go.SetActive(false);
    Grid::Parts parts;
    for (int i = 0; i < Grid::SLOT_COUNT; ++i) {
        auto& cell = engine::GameObject::Create("Slot" + std::to_string(i), &go.transform());
        cell.transform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        parts.slots.push_back(&cell.AddComponent<Slot>());
    }
    auto& line = go.AddComponent<Grid>(parts);
    go.SetActive(true);
    // For i = 3 the point is x = 7, one unit from cell 3 at 6 and from cell 4 at 8, and cell 3
    // must win. Small whole numbers are exact in floats, so the tie is real.
    for (int i = 0; i + 1 < Grid::SLOT_COUNT; ++i)
        EXPECT_EQ(line.GetNearestSlot({2.0f * static_cast<float>(i) + 1, 0, 0}),
                  line.Slots()[static_cast<size_t>(i)].Get())
            << i;

    auto& empty = engine::GameObject::Create("Empty");
    empty.SetActive(false);
    // With no cells to search the lookup gives null, so callers cannot assume a result.
    EXPECT_EQ(empty.AddComponent<Grid>().GetNearestSlot({}), nullptr);
}

TEST_F(GridTest, ACellWithOnlyABubbleOfferLeavesTheBoardNotFull) {
    GridData all;
    for (int i = 0; i < 14; ++i) all.slotUnitDic.Set(i, "K1");
    playerGrid->SpawnUnits(all);
    Cell(true, 14).HasBubbleOffer = true;
    // An offer makes the cell non-empty without counting as a unit, so fullness cannot be derived
    // from IsEmpty.
    EXPECT_FALSE(playerGrid->IsGridFull());
    EXPECT_FALSE(Cell(true, 14).IsEmpty());

    // Placing a unit on the cell fills the board and also drops the offer.
    Spawn("V1", true, 14);
    EXPECT_TRUE(playerGrid->IsGridFull());
    EXPECT_FALSE(Cell(true, 14).HasBubbleOffer);
}

TEST_F(GridTest, MergeMarkersShowTheFamilyOfTheCellsUnitOnly) {
    Spawn("K1", true, 0);
    Spawn("V1", true, 1);
    struct Case {
        int cell;
        bool on;
        bool melee;
        bool ranged;
    };
    // The order matters: the last case switches off cell 0, which the first case switched on, and
    // so proves that the marker is cleared. Cell 2 has no unit, so switching it on shows neither
    // marker.
    for (Case c : {Case{0, true, true, false}, Case{1, true, false, true}, Case{2, true, false, false},
                   Case{0, false, false, false}}) {
        Slot& slot = Cell(true, c.cell);
        slot.ToggleMergeableVFX(c.on);
        EXPECT_EQ(viewtest::PartObject(slot, "meleeMergeableVFX").ActiveSelf(), c.melee) << c.cell << c.on;
        EXPECT_EQ(viewtest::PartObject(slot, "rangerMergeableVFX").ActiveSelf(), c.ranged) << c.cell << c.on;
    }
    Cell(true, 1).PlayMergeVFX();
    EXPECT_TRUE(viewtest::Part<engine::ParticleBurst>(Cell(true, 1), "rangedMergeVFX").IsPlaying());
    EXPECT_FALSE(viewtest::Part<engine::ParticleBurst>(Cell(true, 1), "meleeMergeVFX").IsPlaying());
    Cell(true, 2).PlayMergeVFX();  // nothing to merge on an empty cell
    EXPECT_FALSE(viewtest::Part<engine::ParticleBurst>(Cell(true, 2), "meleeMergeVFX").IsPlaying());
}

TEST_F(GridTest, DestroyLeavesTheCellAndAMovedUnitDoesNotClearItsOldCell) {
    BaseUnit& unit = Spawn("K1", true, 0);
    // Until ClearUnit runs below, cells 0 and 5 both refer to the same unit.
    Cell(true, 5).SetUnit(unit);  // moved; the caller clears the old cell
    EXPECT_EQ(Cell(true, 0).Unit(), &unit);
    Cell(true, 0).ClearUnit();
    // The unit's own link now points to cell 5, so destroying it must empty that cell and reset
    // the link.
    unit.Destroy();
    EXPECT_FALSE(Cell(true, 5).HasUnit());
    EXPECT_EQ(unit.Slot(), nullptr);
}

}  // namespace
}  // namespace Quillfen
