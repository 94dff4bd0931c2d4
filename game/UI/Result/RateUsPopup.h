#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class Button;
class GameObject;
}  // namespace engine

namespace Quillfen {

// Five stars and a remind-later. Any star ends the asking; only the fifth asks the store for a review.
class RateUsPopup : public BasePopup {
public:
    static constexpr int STORE_REVIEW_FROM_STAR = 4;  // 0-based: the fifth star
    static constexpr int STOP_ASKING_AFTER_LEVEL = 14;

    void OnOpen() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _remindLaterButton;
    std::vector<engine::Ref<engine::GameObject>> _fillStars;
    std::vector<engine::Ref<engine::Button>> _starButtons;  // star 1 first

    void StarButton_OnClick(int index);
    void RemindLaterButton_OnClick();
};

}  // namespace Quillfen
