#pragma once

#include <vector>

#include "framework/ConfigSO/GoogleSheetConfigSO.h"
#include "game/Skill/SkillData.h"

namespace Quillfen {

// The battle skills in the order the collection lists them and the skill phase runs them.
class SkillConfigSO : public Oxbrace::GoogleSheetConfigSO<SkillData> {
public:
    static constexpr const char* TSV_PATH = "config/skills.tsv";

    SkillConfigSO() { SetTsvCachePath(TSV_PATH); }

    const std::vector<SkillData>& SkillDatas() const { return _datas; }
    std::vector<SkillData>& SkillDatas() { return _datas; }

    // The first row with the id, or null.
    const SkillData* GetSkillData(int id) const;
    SkillData* GetSkillData(int id);

protected:
    void PrepareRows(std::vector<SkillData>& rows, const Oxbrace::SheetTable& table) override;
};

}  // namespace Quillfen
