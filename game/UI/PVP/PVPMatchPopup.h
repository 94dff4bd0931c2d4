#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/UI/BaseUIView.h"
#include "game/Core/Grid/GridData.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

class UnitSkeletonGraphic;
struct UnitData;

// The search for an opponent: the player's side at once, a count of a few seconds, then the opponent's
// name and army, and on to the battle view. Opened as "PVPMatchingPopup".
class PVPMatchPopup : public Oxbrace::BaseUIView {
public:
    static constexpr int MIN_WAIT_SECONDS = 2;
    static constexpr int MAX_WAIT_SECONDS = 6;
    static constexpr float FOUND_SECONDS = 2;
    static constexpr int ICONS_PER_SIDE = 3;

    void Init(const std::string& enemyName, const GridData& enemyGridData);
    // Fills one side: its name, its showcase unit and up to three unit icons. Returns the showcase
    // unit, null for a side without units.
    const UnitData* UpdateUI(const GridData& gridData, std::vector<engine::Ref<engine::Image>>& iconImages,
                             const engine::Ref<UnitSkeletonGraphic>& usg,
                             const engine::Ref<engine::Label>& nameText, const std::string& name);

    int DrawnWait() const { return _drawnWait; }
    // The unit the side's showcase plays; empty when the side had no unit.
    const std::string& UserShowcaseId() const { return _userShowcaseId; }
    const std::string& EnemyShowcaseId() const { return _enemyShowcaseId; }

    static engine::GameObject& Build(engine::Transform* parent);

private:
    engine::Ref<engine::Label> _countDownText;
    engine::Ref<engine::Label> _userNameText;
    engine::Ref<engine::Label> _enemyNameText;
    engine::Ref<engine::Label> _matchingEnemyText;
    engine::Ref<UnitSkeletonGraphic> _userUSG;
    engine::Ref<UnitSkeletonGraphic> _enemyUSG;
    engine::Ref<engine::GameObject> _enemyGroup;
    std::vector<engine::Ref<engine::Image>> _userUnitIcons;
    std::vector<engine::Ref<engine::Image>> _enemyUnitIcons;

    engine::Routine CRCountDown(int wait, std::string enemyName, GridData enemyGridData);

    engine::RoutineHandle _countDownHandle;
    int _drawnWait = 0;
    std::string _userShowcaseId;
    std::string _enemyShowcaseId;
};

}  // namespace Quillfen
