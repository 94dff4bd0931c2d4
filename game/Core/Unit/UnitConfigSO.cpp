/*
 * Checks the unit table's rows and looks units up by id or by family and level. PrepareRows
 * rejects bad rows with an error that names the row and column, and OnRowsLoaded drops the old
 * index. Init must then run before the lookups by family find anything, while the lookup by id
 * works without it.
 */
#include "game/Core/Unit/UnitConfigSO.h"

#include <stdexcept>
#include <string>

namespace Quillfen {

void UnitConfigSO::Init() {
    _isInit = true;
    _defaultUnitDataDic.clear();
    // Creates both families up front, so each has an entry even with no default rows.
    _defaultUnitDataDic[EUnitType::Melee];
    _defaultUnitDataDic[EUnitType::Ranged];
    for (size_t i = 0; i < _datas.size(); ++i) {
        const UnitData& row = _datas[i];
        if (!row.isDefault) continue;
        // emplace keeps an existing entry, so a second default for the same family and level
        // leaves added false and found->second at the first row, which the message names.
        auto [found, added] = _defaultUnitDataDic[row.type].emplace(row.level, i);
        if (!added) {
            throw std::logic_error("unit table: \"" + row.id + "\" is a second default " +
                                   ToString(row.type) + " unit of level " + std::to_string(row.level) +
                                   " after \"" + _datas[found->second].id + "\"");
        }
    }
}

const UnitData* UnitConfigSO::GetUnitData(std::string_view id) const {
    for (const UnitData& row : _datas)
        if (row.id == id) return &row;
    return nullptr;
}

const UnitData* UnitConfigSO::GetUnitData(EUnitType type, int level) const {
    if (!_isInit) return nullptr;
    auto family = _defaultUnitDataDic.find(type);
    if (family == _defaultUnitDataDic.end()) return nullptr;
    auto found = family->second.find(level);
    return found == family->second.end() ? nullptr : &_datas[found->second];
}

std::vector<const UnitData*> UnitConfigSO::GetUnitDatasByType(EUnitType type) const {
    std::vector<const UnitData*> result;
    if (!_isInit) return result;
    for (size_t i = 0; i < _datas.size(); ++i) {
        const UnitData& row = _datas[i];
        // Comparing addresses keeps only the indexed row: with two level 3 rows of a family, only
        // the default one passes.
        if (row.type == type && GetUnitData(type, row.level) == &row) result.push_back(&row);
    }
    return result;
}

void UnitConfigSO::PrepareRows(std::vector<UnitData>& rows, const Oxbrace::SheetTable& table) {
    // A local map, as _defaultUnitDataDic is filled only later by Init; here the clash can be
    // reported with its table line.
    std::map<std::pair<EUnitType, int>, size_t> defaults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const UnitData& row = rows[i];
        if (row.level < 1 || row.level > MAX_LEVEL) {
            throw table.ErrorAt(
                i, "level",
                "level " + std::to_string(row.level) + " is outside 1 to " + std::to_string(MAX_LEVEL));
        }
        if (row.hp < 1) throw table.ErrorAt(i, "hp", "a unit needs at least 1 hit point");
        if (row.attack < 0) throw table.ErrorAt(i, "attack", "the attack cannot be negative");
        if (row.attackCooldown < 0.0f)
            throw table.ErrorAt(i, "attackCooldown", "the cooldown cannot be negative");
        // The attack is divided by the hit count.
        if (row.attackHitCount < 1)
            throw table.ErrorAt(i, "attackHitCount", "an attack needs at least 1 hit");
        if (!row.isDefault) continue;
        auto [found, added] = defaults.emplace(std::make_pair(row.type, row.level), i);
        if (!added) {
            throw table.ErrorAt(i, "isDefault",
                                std::string("a second default ") + ToString(row.type) + " unit of level " +
                                    std::to_string(row.level) + " (the first is \"" + rows[found->second].id +
                                    "\" in row " + std::to_string(table.rows[found->second].line) + ")");
        }
    }
}

// The index holds positions in _datas, which could point at the wrong rows after a reload.
void UnitConfigSO::OnRowsLoaded() {
    _defaultUnitDataDic.clear();
    _isInit = false;
}

}  // namespace Quillfen
