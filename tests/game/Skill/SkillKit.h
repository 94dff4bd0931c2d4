#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/Core/Unit/BaseUnit.h"
#include "game/Skill/BaseSkillLogic.h"
#include "game/Skill/SkillData.h"

namespace Quillfen::skilltest {

// A skill that records each activation, finishes at once or when the test says so, and may kill the army
// it was last used on.
class FakeSkill : public BaseSkillLogic {
public:
    void Activate(const std::vector<BaseUnit*>& enemyUnits) override {
        BaseSkillLogic::Activate(enemyUnits);
        ++activations;
        lastArmy = enemyUnits;
        lastArmySize = enemyUnits.size();
        lastPower = GetSkillData() ? GetSkillData()->power : -1;
        if (finishAtOnce) SetIsDone(true);
    }
    void KillAll() {
        for (BaseUnit* unit : lastArmy) unit->GetHit(1'000'000);
    }
    int activations = 0;
    std::vector<BaseUnit*> lastArmy;
    size_t lastArmySize = 0;
    int lastPower = -1;
    bool finishAtOnce = true;
};

constexpr const char* FAKE_SKILL = "Test/FakeSkill";

inline void RegisterFakeSkill() {
    engine::Templates::Register(FAKE_SKILL, [](engine::Transform* parent) -> engine::GameObject& {
        auto& go = engine::GameObject::Create("FakeSkill", parent);
        go.AddComponent<FakeSkill>();
        return go;
    });
}

inline const char* SkillHeader() {
    return "id\tdisplayName\tdescription\tinitialPower\tcompleteDisplayLevel\tunlockAdsCount\tlevel2UpgradeCo"
           "in\t"
           "increaseUpgradeCoinPerLevel\tincreasePowerPerLevel\ticonPath\tskillLogicPfPath\n";
}

// Five rows on the fake logic: ids 1..5 available from shown levels 0, 3, 3, 5, 8, needing 0, 1, 2, 2, 3
// ads.
inline std::string FiveFakeSkills() {
    std::string tsv = SkillHeader();
    tsv += "1\tBlast\tb\t40\t0\t0\t300\t250\t25\ti\tTest/FakeSkill\n";
    tsv += "2\tFreeze\tf\t60\t3\t1\t400\t300\t35\ti\tTest/FakeSkill\n";
    tsv += "3\tFlame\tf\t80\t3\t2\t500\t350\t45\ti\tTest/FakeSkill\n";
    tsv += "4\tRocket\tr\t100\t5\t2\t700\t450\t60\ti\tTest/FakeSkill\n";
    tsv += "5\tSaucer\ts\t150\t8\t3\t900\t600\t90\ti\tTest/FakeSkill\n";
    return tsv;
}

}  // namespace Quillfen::skilltest
