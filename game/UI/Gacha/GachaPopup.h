#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
}  // namespace engine

namespace Quillfen {

class GachaConfigSO;
class GachaItemView;
struct GachaData;
struct UnitData;

// A random unit for a rewarded ad. Every opening draws one unit per row of the odds table into the
// cells; an earned ad rolls a row by weight and the winner's unit goes to the board at once, then a
// light wanders over the cells, stops on the winner and the unit is announced.
class GachaPopup : public BasePopup {
public:
    static constexpr float START_DELAY = 0.25f;
    static constexpr float STEP_SECONDS = 0.2f;
    static constexpr float END_DELAY = 0.5f;

    void OnOpen() override;
    void OnClaimButtonClicked();

    // A row drawn by weight; null when there is no table or it has no rows.
    const GachaData* GetRandomGachaData() const;
    // Every cell twice, in two independent shuffles, the second ending on the winner.
    std::vector<int> GetGachaIndexList(int indexOfRandGachaData) const;
    void HighlightItem(int index);

    bool IsRolling() const { return _rolling; }

    static engine::GameObject& Build(engine::Transform* parent, const GachaConfigSO& table);

protected:
    void Awake() override;
    // A roll cut short (the popup closed under it, the game going away) has paid already.
    void OnDisable() override;
    void OnDestroy() override;

private:
    const GachaConfigSO* _gachaConfigSO = nullptr;
    engine::Ref<engine::Button> _claimButton;
    std::vector<engine::Ref<GachaItemView>> _gachaItemViews;  // cell i shows row i

    void Ads_OnResult(bool earned);
    void StartRoll();
    void FinishRoll(bool announce);
    const UnitData* WinnerUnit() const;
    void GiveWinner();
    int UsableCellCount() const;
    void SetClaimButtonShown(bool shown);
    void Lock();
    void Unlock();

    bool _bound = false;
    bool _rolling = false;
    bool _locked = false;
    int _winnerIndex = -1;
    engine::SequenceHandle _rollSequence;
};

}  // namespace Quillfen
