#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/Core/Unit/EUnitType.h"
#include "game/Core/Unit/UnitData.h"

namespace engine {
class Transform;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

// One buy button of the home screen, for one family. It shows one face at a time and reports clicks
// with the family and the face that was showing; what a click does is up to whoever called Init.
// A click belongs to the face the player pressed: a press that began on another face, or so soon after
// the face changed that the player was still aiming at the one before (fast repeated buys), does nothing.
class BuyUnitButton : public engine::Component, public engine::IPointerDownHandler {
public:
    enum class EState { Normal = 0, Ads = 1, Free = 2, Offer = 3 };

    static constexpr int ADS_CAPTION_COUNT = 2;
    static constexpr int OFFER_CAPTION_COUNT = 4;
    // About the time a person needs to see that the face changed before pressing it on purpose.
    static constexpr double FACE_SETTLE_SECONDS = 0.3;

    void Init(std::function<void(EUnitType, EState)> onClickAction);
    void UpdateButton(EState state);
    // The unit behind the current face: the head of the free queue on the Free face, else the
    // family's level-1 unit. Null when the tables hold no such row.
    const UnitData* GetUnitData() const;

    EState State() const { return _state; }
    EUnitType UnitType() const { return _unitType; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

    // A button of the home screen's bottom row that buys a unit of `type`: a face for each way it sells
    // (coins, free, an ad, an offer), each with the unit's name, over the family's icon.
    static BuyUnitButton& Build(engine::Transform* parent, const char* name, EUnitType type,
                                engine::Vec2 position, engine::Vec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The name of the unit the button gives now, per face.
    std::vector<engine::Ref<engine::Label>> _unitNameTexts;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _buttonText;
    EUnitType _unitType = EUnitType::Melee;
    engine::Ref<engine::Image> _unitIcon;
    engine::Ref<engine::Label> _adsText;
    engine::Ref<engine::Label> _offerText;
    engine::Ref<engine::GameObject> _normalGroup;
    engine::Ref<engine::GameObject> _freeGroup;
    engine::Ref<engine::GameObject> _adsGroup;
    engine::Ref<engine::GameObject> _offerGroup;

    static constexpr double NEVER = -std::numeric_limits<double>::infinity();

    void Button_OnClick();
    void StopPulse();
    void NoteFaceChange();

    std::function<void(EUnitType, EState)> _onClickAction;
    engine::TweenHandle _scaleTween;
    EState _state = EState::Normal;
    const UnitData* _unitData = nullptr;  // a row of the unit table, which outlives the button
    engine::ListenerKey _clickKey;
    bool _clickBound = false;

    // Face changes, counted, and when the last one happened in front of the player (unscaled seconds).
    int _faceChanges = 0;
    double _faceChangedAt = NEVER;
    int64_t _shownFromFrame = 0;
    // The press under way: the face count when it began and whether that face had settled by then.
    bool _pressing = false;
    int _pressFaceChanges = 0;
    bool _pressOnSettledFace = false;
};

}  // namespace Quillfen
