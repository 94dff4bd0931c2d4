#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
class Button;
class Label;
}  // namespace engine

namespace Quillfen {

class UnitSkeletonGraphic;
struct FlyUnitOfferReward;
struct UnitData;

// Offers a melee and a ranged unit for a rewarded ad. One opening pays at most once.
class ExtraUnitPopup : public BasePopup {
public:
    struct ExtraUnitPopupData {
        const UnitData* meleeUnitData = nullptr;
        const UnitData* rangedUnitData = nullptr;
        int meleeUnitQuantity = 1;
        int rangedUnitQuantity = 1;
        std::function<void()> onClaimClick;
        std::function<void()> onClosePopup;
    };

    void Init(ExtraUnitPopupData data);

    // The popup's data for the current flying unit offer, with no claim or close action yet.
    static ExtraUnitPopupData DataFor(const FlyUnitOfferReward& reward);
    // Shows a unit of an offer in its idle loop; a figure that cannot be shown is logged, not thrown.
    static void ShowUnit(UnitSkeletonGraphic* graphic, const UnitData* row);

    bool IsAdPending() const { return _adPending; }

    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<UnitSkeletonGraphic> _rangedUnitSkeletonGraphic;
    engine::Ref<UnitSkeletonGraphic> _meleeUnitSkeletonGraphic;
    engine::Ref<engine::Label> _rangedUnitQuantity;
    engine::Ref<engine::Label> _meleeUnitQuantity;
    engine::Ref<engine::Button> _claimButton;

    void ClaimButton_OnClick();
    void OnAdResult(bool earned);
    void ReleaseLock();

    ExtraUnitPopupData _data;
    int _opening = 0;
    bool _adPending = false;
    bool _paid = false;
    bool _locked = false;
};

}  // namespace Quillfen
