#pragma once

namespace Quillfen {

struct UnitData;

// The pair of units a flying unit offer gives: one of each family, rows of the unit table.
struct FlyUnitOfferReward {
    const UnitData* meleeUnit = nullptr;
    const UnitData* rangedUnit = nullptr;
    int meleeUnitQuantity = 1;
    int rangedUnitQuantity = 1;
};

}  // namespace Quillfen
