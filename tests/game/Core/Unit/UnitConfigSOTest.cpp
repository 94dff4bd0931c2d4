/*
 * Checks the unit table: how rows are found by id or by family and level, which rows stop a load,
 * and what the shipped data must contain. Tables are built from tab-separated text, loaded, and
 * then indexed by Init. Lookup by id works right after loading, while lookups by family need Init
 * and lose their index with every new load. The rejected rows are compared by their complete
 * message, so wording, row and column are all part of the check.
 */
#include "game/Core/Unit/UnitConfigSO.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/ConfigSO/ConfigTableError.h"

namespace Quillfen {
namespace {

// The column order is what the expected messages count, starting from one: level is column 3, hp
// is 5 and isDefault is 9. Neighbouring literals are joined, so the last two names before the
// final one still form a single buyIconPath.
constexpr const char* HEADER =
    "id\tdisplayName\tlevel\ttype\thp\tattack\tattackCooldown\tattackHitCount\tisDefault\tprefabPath\tbuyIcon"
    "Path\t"
    "iconPath\n";

// Builds one line in the header's order. The rest argument fills four columns at once, hp, attack,
// attackCooldown and attackHitCount, so a case can spoil one of them and keep the others valid.
std::string Row(const std::string& id, int level, const std::string& type, bool isDefault,
                const std::string& rest = "100\t10\t0.5\t1") {
    return id + "\tName\t" + std::to_string(level) + "\t" + type + "\t" + rest + "\t" +
           (isDefault ? "TRUE" : "FALSE") + "\tUnits/" + id + "\tIcons/Buy/" + id + "\tIcons/" + id + "\n";
}

TEST(UnitTable, DefaultIndexNeedsInitAndFollowsTableOrder) {
    UnitConfigSO table;
    // The last row gives its family as the number 0, which must be read as Melee. K1b shares
    // family and level with K1 but is not a default, so it must not take K1's place in the index.
    table.LoadFromText(std::string(HEADER) + Row("V2", 2, "Ranged", true) + Row("K1", 1, "Melee", true) +
                           Row("K1b", 1, "Melee", false) + Row("V1", 1, "Ranged", true) +
                           Row("K3", 3, "0", true),
                       "units.tsv");

    EXPECT_EQ(table.GetUnitData(EUnitType::Melee, 3), nullptr);  // before Init
    EXPECT_TRUE(table.GetUnitDatasByType(EUnitType::Ranged).empty());
    EXPECT_EQ(table.GetUnitData("K1b")->level, 1);  // the id lookup needs no index

    table.Init();
    EXPECT_EQ(table.GetUnitData(EUnitType::Melee, 3)->id, "K3");
    EXPECT_EQ(table.GetUnitData(EUnitType::Melee, 1)->id, "K1");
    EXPECT_EQ(table.GetUnitData(EUnitType::Ranged, 3), nullptr);
    auto ranged = table.GetUnitDatasByType(EUnitType::Ranged);
    ASSERT_EQ(ranged.size(), 2u);
    // V2 comes before V1 because it stands first in the text; the list is not sorted by level.
    EXPECT_EQ(ranged[0]->id, "V2");
    EXPECT_EQ(ranged[1]->id, "V1");
    EXPECT_EQ(table.GetUnitData("k1"), nullptr);  // ids compare exactly
    EXPECT_EQ(table.GetUnitData("V2")->type, EUnitType::Ranged);

    // New rows drop the index until the next Init.
    table.LoadFromText(std::string(HEADER) + Row("K1", 1, "Melee", true), "units.tsv");
    EXPECT_EQ(table.GetUnitData(EUnitType::Melee, 1), nullptr);
}

TEST(UnitTable, RowsThatWouldBreakTheGameStopTheLoad) {
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    // Rows are counted with the header as row 1, so the first data row is row 2 and the third is
    // row 4.
    const Case cases[] = {
        {"two defaults for one family and level",
         Row("K1", 1, "Melee", true) + Row("V1", 1, "Ranged", true) + Row("K1x", 1, "Melee", true),
         "units.tsv, row 4, column 9 \"isDefault\": a second default Melee unit of level 1 (the first is "
         "\"K1\" in "
         "row 2)"},
        {"level 0", Row("K0", 0, "Melee", false),
         "units.tsv, row 2, column 3 \"level\": level 0 is outside 1 to 10"},
        {"level 11", Row("K11", 11, "Melee", false),
         "units.tsv, row 2, column 3 \"level\": level 11 is outside 1 to 10"},
        {"no hit points", Row("K1", 1, "Melee", true, "0\t10\t0.5\t1"),
         "units.tsv, row 2, column 5 \"hp\": a unit needs at least 1 hit point"},
        {"no hit events", Row("K1", 1, "Melee", true, "100\t10\t0.5\t0"),
         "units.tsv, row 2, column 8 \"attackHitCount\": an attack needs at least 1 hit"},
        {"negative cooldown", Row("K1", 1, "Melee", true, "100\t10\t-1\t1"),
         "units.tsv, row 2, column 7 \"attackCooldown\": the cooldown cannot be negative"},
        {"unknown family", Row("K1", 1, "Mage", true),
         "units.tsv, row 2, column 4 \"type\": \"Mage\" is not one of Melee (0), Ranged (1)"},
        {"duplicate id", Row("K1", 1, "Melee", true) + Row("K1", 2, "Melee", true),
         "units.tsv, row 3, column 1 \"id\": the id \"K1\" is already used in row 2"},
    };
    for (const auto& c : cases) {
        UnitConfigSO table;
        try {
            table.LoadFromText(std::string(HEADER) + c.rows, "units.tsv");
            // Reached when the load did not throw, which means that the bad row was accepted.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Oxbrace::ConfigTableError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        // A failed load leaves no rows behind, not even the valid ones that came before the bad
        // one.
        EXPECT_TRUE(table.Datas().empty()) << c.name;
    }
}

TEST(UnitTable, ShippedTableHasBothFamiliesAtEveryLevel) {
    UnitConfigSO table;
    table.Load();
    table.Init();
    // Two families with ten levels each.
    EXPECT_EQ(table.Datas().size(), 20u);
    for (int level = 1; level <= UnitConfigSO::MAX_LEVEL; ++level) {
        const UnitData* melee = table.GetUnitData(EUnitType::Melee, level);
        const UnitData* ranged = table.GetUnitData(EUnitType::Ranged, level);
        // Asserted rather than expected, because the pointers are followed right below.
        ASSERT_NE(melee, nullptr) << level;
        ASSERT_NE(ranged, nullptr) << level;
        EXPECT_EQ(melee->id, "K" + std::to_string(level));
        EXPECT_EQ(ranged->id, "V" + std::to_string(level));
        EXPECT_FALSE(melee->prefabPath.empty());
        EXPECT_FALSE(ranged->iconPath.empty());
        // Level 1 has no lower level to compare with.
        if (level > 1) {
            // A merge must never make a weaker unit.
            const UnitData* lower = table.GetUnitData(EUnitType::Melee, level - 1);
            EXPECT_GT(melee->hp, lower->hp);
            EXPECT_GT(melee->attack, lower->attack);
        }
    }
}

}  // namespace
}  // namespace Quillfen
