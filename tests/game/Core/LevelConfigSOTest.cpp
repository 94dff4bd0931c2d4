/*
 * Feeds tab-separated level tables to the level config and checks the parsed levels, the exact
 * error text for bad cells and the rules kept by the shipped campaign. The fixture loads the unit
 * table first and hands it over, because layouts and stat scales are checked against unit rows.
 * Handwritten tables go in through LoadFromText, whose second argument comes back as the file name
 * in error texts, while the shipped table comes in through Load.
 */
#include "game/Core/LevelConfigSO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/ConfigSO/ConfigTableError.h"
#include "game/Core/Unit/UnitConfigSO.h"

namespace Quillfen {
namespace {

class LevelTable : public testing::Test {
protected:
    LevelTable() {
        _units.Load();
        _levels.SetUnitConfigSO(&_units);
    }
    UnitConfigSO _units;
    // Declared after _units, whose address it receives, so it is destroyed first.
    LevelConfigSO _levels;
};

// The header counts as row 1, so the first level of a text is reported as row 2 in the error
// cases.
constexpr const char* HEADER = "id\tenemyGridStr\tstatScale\tisBoss\n";

TEST_F(LevelTable, RowsBecomeLevelsWithTheirLayouts) {
    // A layout is three blank-separated row texts of five cells, numbered row * 5 + column. K1 in
    // column 2 of the first row text is therefore cell 2, and V1 in column 2 of the third is 2 * 5
    // + 2 = 12.
    _levels.LoadFromText(
        std::string(HEADER) + "1\t,,K1,, ,,,, ,,V1,,\t\tFALSE\n2\tK2,,,, ,,,, ,,,,\t1.5\tTRUE\n",
        "levels.tsv");
    ASSERT_EQ(_levels.LevelCount(), 2);
    const LevelData* first = _levels.GetLevelData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->statScale, 1.0f);  // empty cell: the row's default
    EXPECT_FALSE(first->isBoss);
    EXPECT_EQ(*first->enemyGridData.slotUnitDic.Find(2), "K1");
    EXPECT_EQ(*first->enemyGridData.slotUnitDic.Find(12), "V1");
    EXPECT_TRUE(_levels.GetLevelData(1)->isBoss);
    // The lookup points into the table's own storage rather than at a copy.
    EXPECT_EQ(_levels.GetLevelData(1), &_levels.Datas().back());
    EXPECT_EQ(_levels.GetLevelData(2), nullptr);
    EXPECT_EQ(_levels.GetLevelData(-1), nullptr);

    // 17 million times K1's 120 hit points still fits in what a unit holds.
    _levels.LoadFromText(std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t17000000\tFALSE\n", "levels.tsv");
    // 120 * 17,000,000 = 2,040,000,000, just under the limit of 2,147,483,647. Index 0 now shows
    // the new scale, so the second load replaced the first.
    EXPECT_EQ(UnitData::ScaledStat(120, _levels.GetLevelData(0)->statScale), 2040000000);
}

TEST_F(LevelTable, BadRowsStopTheLoadAtTheirCell) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The two number cases fail for different reasons: 1e39 is beyond a float's range of about
    // 3.4e38, while 1e20 fits a float but gives 120 * 1e20 = 1.2e22 hit points. An empty layout
    // cell still counts as one row text, hence "has 1".
    const Case cases[] = {
        {"no levels", HEADER, "levels.tsv, row 2: the table has no rows"},
        {"unknown unit",
         std::string(HEADER) + "1\t,,K1,, ,,,, ,,V1,,\t1\tFALSE\n2\t,,K11,, ,,,, ,,,,\t1\tFALSE",
         "levels.tsv, row 3, column 2 \"enemyGridStr\": cell 2 names \"K11\", which is not in the unit "
         "table"},
        {"two rows only", std::string(HEADER) + "1\t,,K1,, ,,,,\t1\tFALSE",
         "levels.tsv, row 2, column 2 \"enemyGridStr\": a layout is 3 row texts separated by single blanks, "
         "this one "
         "has 2"},
        {"short row text", std::string(HEADER) + "1\t,,K1, ,,,, ,,,,\t1\tFALSE",
         "levels.tsv, row 2, column 2 \"enemyGridStr\": row text 1 has 4 cells instead of 5"},
        {"no enemies", std::string(HEADER) + "1\t,,,, ,,,, ,,,,\t1\tFALSE",
         "levels.tsv, row 2, column 2 \"enemyGridStr\": the layout holds no unit"},
        {"no layout at all", std::string(HEADER) + "1\t\t1\tFALSE",
         "levels.tsv, row 2, column 2 \"enemyGridStr\": a layout is 3 row texts separated by single blanks, "
         "this one "
         "has 1"},
        {"zero scale", std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t0\tFALSE",
         "levels.tsv, row 2, column 3 \"statScale\": the stat scale must be above 0"},
        {"scale as text", std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\thigh\tFALSE",
         "levels.tsv, row 2, column 3 \"statScale\": \"high\" is not a finite number"},
        {"scale past a float", std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t1e39\tFALSE",
         "levels.tsv, row 2, column 3 \"statScale\": \"1e39\" is not a finite number"},
        // K1 has 120 hit points: its enemies would start with a count no unit can hold.
        {"scale past what a unit holds",
         std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t99999999999999999999\tFALSE",
         "levels.tsv, row 2, column 3 \"statScale\": the stat scale 1e+20 gives unit \"K1\" 1.2e+22 hit "
         "points, more than a unit can hold (2147483647)"},
        {"duplicate level id",
         std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t1\tFALSE\n1\t,,K1,, ,,,, ,,,,\t1\tFALSE",
         "levels.tsv, row 3, column 1 \"id\": the id \"1\" is already used in row 2"},
    };
    for (const auto& c : cases) {
        try {
            _levels.LoadFromText(c.text, "levels.tsv");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Oxbrace::ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        // A failed load leaves no levels behind, not even the good first row of the "unknown unit"
        // case.
        EXPECT_EQ(_levels.LevelCount(), 0) << c.name;
    }
}

// Skips the fixture so that no unit table is set. The text itself is valid, which leaves the
// missing table as the reason for the throw.
TEST(LevelTableSetup, LayoutsNeedTheUnitTable) {
    LevelConfigSO levels;
    EXPECT_THROW(levels.LoadFromText(std::string(HEADER) + "1\t,,K1,, ,,,, ,,,,\t1\tFALSE", "levels.tsv"),
                 std::logic_error);
}

TEST_F(LevelTable, ShippedCampaignRisesSteadilyWithBossRows) {
    _levels.Load();
    ASSERT_GE(_levels.LevelCount(), 60);
    int bosses = 0;
    for (int i = 0; i < _levels.LevelCount(); ++i) {
        const LevelData& level = *_levels.GetLevelData(i);
        EXPECT_EQ(level.id, i + 1);
        EXPECT_FALSE(level.enemyGridData.slotUnitDic.Empty());
        EXPECT_LE(level.enemyGridData.slotUnitDic.Count(), 15u);
        // The first level has no predecessor: index -1 would give a null pointer to dereference.
        if (i > 0) {
            EXPECT_GE(level.statScale, _levels.GetLevelData(i - 1)->statScale) << "level " << i + 1;
        }
        bosses += level.isBoss ? 1 : 0;
    }
    // Integer division: 60 levels need at least 6 bosses, and so do 69.
    EXPECT_GE(bosses, _levels.LevelCount() / 10);
    EXPECT_FALSE(_levels.GetLevelData(0)->isBoss);  // the tutorial's first fight
}

}  // namespace
}  // namespace Quillfen
