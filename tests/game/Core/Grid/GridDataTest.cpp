/*
 * Checks how a layout text becomes a GridData and back, how two boards are compared, and how a
 * board looks as JSON. It needs no scene, since GridData is handled here as a plain value. The
 * table behind it knows only K1 and V1, so other ids count as unknown.
 */
#include "game/Core/Grid/GridData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {
namespace {

const UnitConfigSO& Units() {
    // Built on the first call and then shared. It is const, so one test cannot change it for the
    // next.
    static const UnitConfigSO table = [] {
        UnitConfigSO t;
        t.LoadFromText(
            "id\tdisplayName\tlevel\ttype\thp\tattack\tattackCooldown\tattackHitCount\tisDefault\tprefabPath"
            "\t"
            "buyIconPath\ticonPath\n"
            "K1\t\t1\tMelee\t10\t1\t0\t1\tTRUE\t\t\t\nV1\t\t1\tRanged\t10\t1\t0\t1\tTRUE\t\t\t\n",
            "units.tsv");
        return t;
    }();
    return table;
}

TEST(GridLayout, TextsThatAreNotThreeRowsOfFiveKnownCellsAreRefused) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Each single space splits, so a leading, trailing or doubled one adds an empty row text and
    // makes 4. Messages count row texts from 1 but cells from 0: K9 in the third row, last column,
    // is cell 2 * 5 + 4 = 14. Ids are case-sensitive.
    const Case cases[] = {
        {"", "has 1"},
        {" ,,,, ,,,, ,,,,", "has 4"},
        {",,,, ,,,, ,,,, ", "has 4"},
        {",,,,  ,,,, ,,,,", "has 4"},
        {",,,, ,,,,", "has 2"},
        {",,, ,,,, ,,,,", "row text 1 has 4 cells"},
        {",,,, ,,,,, ,,,,", "row text 2 has 6 cells"},
        {",,,, ,,,, ,,K1,,K9", "cell 14 names \"K9\""},
        {",,,, ,,,, ,,k1,,", "cell 12 names \"k1\""},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(GridData::Create(Units(), c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

TEST(GridLayout, CellsAreNumberedRowByRow) {
    auto empty = GridData::Create(Units(), ",,,, ,,,, ,,,,");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->slotUnitDic.Empty());

    auto grid = GridData::Create(Units(), "K1,,,, ,,,,V1 ,,K1,,V1");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->slotUnitDic.Count(), 4u);
    EXPECT_EQ(*grid->slotUnitDic.Find(0), "K1");
    EXPECT_EQ(*grid->slotUnitDic.Find(9), "V1");
    EXPECT_EQ(*grid->slotUnitDic.Find(12), "K1");
    EXPECT_EQ(*grid->slotUnitDic.Find(14), "V1");
    EXPECT_EQ(grid->ToGridString(), "K1,,,, ,,,,V1 ,,K1,,V1");
}

TEST(GridLayout, DifferenceIgnoresTheOrderOfEntries) {
    GridData a;
    a.slotUnitDic.Set(12, "K1");
    a.slotUnitDic.Set(14, "V1");
    GridData b;
    b.slotUnitDic.Set(14, "V1");
    b.slotUnitDic.Set(12, "K1");
    EXPECT_FALSE(a.IsDifferent(b));
    EXPECT_TRUE(a.IsDifferent(nullptr));

    GridData moved = b;
    moved.slotUnitDic.Remove(14);
    moved.slotUnitDic.Set(13, "V1");
    EXPECT_TRUE(a.IsDifferent(moved));
    GridData other = b;
    other.slotUnitDic.Set(14, "V2");
    EXPECT_TRUE(a.IsDifferent(other));
    // One more entry, compared from both sides, since a check that walks only one board's entries
    // would miss it from the other.
    GridData more = b;
    more.slotUnitDic.Set(0, "K1");
    EXPECT_TRUE(a.IsDifferent(more));
    EXPECT_TRUE(more.IsDifferent(a));
}

TEST(GridLayout, SavedAsThreeArraysWithNumericSlots) {
    GridData grid;
    grid.slotUnitDic.Set(12, "K1");
    grid.slotUnitDic.Set(14, "V1");
    // Slots are JSON numbers, not strings, and _values pairs with _keys by position.
    EXPECT_EQ(engine::json::ToJson(grid),
              R"({"slotUnitDic":{"_keyValues":[12,14],"_keys":[12,14],"_values":["K1","V1"]}})");
}

}  // namespace
}  // namespace Quillfen
