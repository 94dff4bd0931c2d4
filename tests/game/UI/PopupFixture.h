#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "app/ViewRegistry.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "tests/engine/ui/UIFixture.h"

namespace popuptest {

using namespace engine;

// A popup whose opener hands it the actions to run once opened and once closed, as the popups of the
// game do for their callers.
class CallbackPopup : public Quillfen::BasePopup {
public:
    void WhenOpened(std::function<void()> action) { _openedCallback = std::move(action); }
    void WhenClosed(std::function<void()> action) { _closedCallback = std::move(action); }
};

// The real loop on a headless 540 x 1170 screen (1/60 s a frame) with a UI root holding the view
// manager, the game's view templates, and two bare popups with a button, one per way of animating.
class PopupFixture : public uitest::UIFixture {
public:
    static constexpr const char* ANIMATED = "TestAnimatedPopup";
    static constexpr const char* SLIDING = "TestSlidingPopup";

protected:
    PopupFixture() {
        RectTransform& root = MakeCanvas("UIRoot");
        ui = &root.gameObject().AddComponent<Oxbrace::UIManager>();
        app::RegisterViews();
        RegisterBarePopup(ANIMATED, true);
        RegisterBarePopup(SLIDING, false);
    }
    static void RegisterBarePopup(const std::string& id, bool useAnimator) {
        Oxbrace::ViewTemplates::Register(id, [id, useAnimator](Transform* parent) -> GameObject& {
            using namespace Quillfen::ui;
            GameObject& root = Node(parent, id, Anchor::Stretch(), {}, {0, 0});
            auto& popup = root.AddComponent<CallbackPopup>();
            Image& card = Quillfen::BasePopup::BuildCard(popup, root, {800, 600}, {}, useAnimator);
            TextButton(&card.transform(), "button", "Press", palette::Good);
            Quillfen::CloseButton::Build(&card.transform(), popup);
            return root;
        });
    }
    // Real seconds of frames at 1/60 s.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // The bare popups are CallbackPopups; the game's are opened as the popups they are.
    template <class T = CallbackPopup>
    T& OpenPopup(const std::string& id) {
        return *ui->Open<T>(id);
    }
    bool Locked() const { return ui->CanInteract(); }  // true while the UI's input is blocked
    bool Shown(const Oxbrace::BaseUIView& view) const {
        auto views = ui->GetAllOpenedViews();
        return std::find(views.begin(), views.end(), &view) != views.end();
    }
    static Button& ButtonOf(Quillfen::BasePopup& popup, const char* name = "button") {
        return *popup.transform().Find(std::string("card/") + name)->gameObject().GetComponent<Button>();
    }
    // The card that pops in on the animator path and slides in on the tween path.
    static RectTransform& CardOf(Quillfen::BasePopup& popup) {
        return static_cast<RectTransform&>(*popup.transform().Find("card"));
    }

    Oxbrace::UIManager* ui = nullptr;
};

}  // namespace popuptest
