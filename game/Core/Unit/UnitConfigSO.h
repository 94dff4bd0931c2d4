#pragma once

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Core/Unit/UnitData.h"

namespace Quillfen {

// The unit table, with an index of the default unit per family and level that Init builds.
class UnitConfigSO : public Oxbrace::GoogleSheetConfigSO<UnitData> {
public:
    static constexpr const char* TSV_PATH = "config/units.tsv";
    static constexpr int MAX_LEVEL = 10;

    UnitConfigSO() { SetTsvCachePath(TSV_PATH); }

    // Builds the default-unit index. Loading new rows drops it until the next Init.
    void Init();
    bool IsInit() const { return _isInit; }

    // The first row with this id (exact comparison), or null.
    const UnitData* GetUnitData(std::string_view id) const;
    // The default row of the family and level; null when there is none or Init has not run.
    const UnitData* GetUnitData(EUnitType type, int level) const;
    // The default rows of the family in table order, one per level present; empty before Init.
    std::vector<const UnitData*> GetUnitDatasByType(EUnitType type) const;

protected:
    void PrepareRows(std::vector<UnitData>& rows, const Oxbrace::SheetTable& table) override;
    void OnRowsLoaded() override;

private:
    // Family -> level -> index of the default row in _datas.
    std::map<EUnitType, std::map<int, size_t>> _defaultUnitDataDic;
    bool _isInit = false;
};

}  // namespace Quillfen
