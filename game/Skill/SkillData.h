#pragma once

#include <string>

namespace engine {
struct Template;
}

namespace Quillfen {

// One battle skill: its texts, when it can be unlocked, and how its price and power grow per level.
// The last fields are worked out by the skill manager after loading and after every change.
struct SkillData {
    enum class EStatus {
        Locked = 0,     // the level requirement is not met
        CanUnlock = 1,  // the level requirement is met, not yet unlocked by ads
        Unlocked = 2,
    };

    int id = 0;
    std::string displayName;
    std::string description;
    int initialPower = 0;
    int completeDisplayLevel = 0;  // the shown level (1-based) that must be completed first
    int unlockAdsCount = 0;
    int level2UpgradeCoin = 0;
    int increaseUpgradeCoinPerLevel = 0;
    int increasePowerPerLevel = 0;
    std::string iconPath;
    std::string skillLogicPfPath;

    // The template of the skill's logic; unset, it is looked up by skillLogicPfPath, which the table
    // checks when it loads.
    const engine::Template* skillLogicPf = nullptr;

    EStatus status = EStatus::Locked;
    int level = 1;
    int upgradePrice = 0;
    int power = 0;
    int adsCount = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("description", description);
        v("initialPower", initialPower);
        v("completeDisplayLevel", completeDisplayLevel);
        v("unlockAdsCount", unlockAdsCount);
        v("level2UpgradeCoin", level2UpgradeCoin);
        v("increaseUpgradeCoinPerLevel", increaseUpgradeCoinPerLevel);
        v("increasePowerPerLevel", increasePowerPerLevel);
        v("iconPath", iconPath);
        v("skillLogicPfPath", skillLogicPfPath);
    }
};

}  // namespace Quillfen
