#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class RecyclingList;
struct Template;
}  // namespace engine

namespace Quillfen {

class CoinBar;
class PVPRewardItemView;
struct PVPRewardData;

// The ladder's milestone rewards in table order, each claimable once its points are reached.
class PVPRewardPopup : public BasePopup {
public:
    void OnOpen() override;

    // The shown row for a list index; null when it is scrolled out.
    PVPRewardItemView* CellAt(int index) const;
    int RowCount() const { return static_cast<int>(_datas.size()); }

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RecyclingList> _scroller;
    const engine::Template* _pf = nullptr;
    engine::Ref<CoinBar> _coinBar;

    std::vector<const PVPRewardData*> _datas;  // rows of the ladder's reward table
};

}  // namespace Quillfen
