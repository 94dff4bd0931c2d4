#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class RecyclingList;
struct Template;
}  // namespace engine

namespace Quillfen {

class AchievementItemView;
class CoinBar;
struct AchievementData;

// The achievement list, with the rows waiting to be claimed on top. The order is taken once per
// opening, so a row claimed while the list is open stays where it was.
class AchievementPopup : public Oxbrace::BaseUIView {
public:
    static constexpr float RELOAD_DELAY_SECONDS = 0.1f;  // game time

    void OnOpen() override;

    // The rows as listed: the claimable ones first, each group in table order.
    const std::vector<const AchievementData*>& AchievementDatas() const { return _achievementDatas; }
    // The shown row for a list index; null when it is scrolled out.
    AchievementItemView* CellAt(int index) const;

    static std::vector<const AchievementData*> ClaimableFirst(const std::vector<AchievementData>& rows);

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    const engine::Template* _achievementItemViewPf = nullptr;
    engine::Ref<CoinBar> _coinBar;
    engine::Ref<engine::RecyclingList> _scroller;

    engine::Routine CRReload();
    engine::GameObject& CreateCell(engine::Transform& content);
    void BindCell(engine::GameObject& cell, int index);

    std::vector<const AchievementData*> _achievementDatas;
    bool _sourceSet = false;
};

}  // namespace Quillfen
