#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Dastrel::Libs {

// A five-star rating view: any star fills up to itself and closes the view a moment later; the fifth
// also asks the store for a review.
class RatingPopupSub : public Oxbrace::BaseUIView {
public:
    static constexpr const char* VIEW_ID = "RatingPopupSub";
    static constexpr int REVIEW_STAR = 4;                // 0-based: the fifth star
    static constexpr float CLOSE_DELAY_SECONDS = 0.25f;  // scaled game time, so the filled stars are seen

    std::vector<engine::Ref<engine::GameObject>> _starFills;  // in star order
    std::vector<engine::Ref<engine::Button>> _starButtons;    // in star order
    engine::Ref<engine::Button> _remindLaterButton;

    void OnOpen() override;

protected:
    void Awake() override;
    // A view put away before its answer finished gives the input back.
    void OnDisable() override;

private:
    void StarButton_OnClick(int index);
    void ReleaseInput();

    bool _answering = false;  // a star was pressed and the view is about to close
};

}  // namespace Dastrel::Libs
