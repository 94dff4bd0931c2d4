#pragma once

#include <cmath>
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
#include "game/UI/Other/PopupAnimator.h"
#include "tests/engine/ui/UIFixture.h"

namespace popuptest {

using namespace engine;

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
            auto& popup = root.AddComponent<Quillfen::BasePopup>();
            popup._useAnimator = useAnimator;
            Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop, Anchor::Stretch(), {},
                  {0, 0});
            Image& card = Panel(&root.transform(), "card", Sprite::Rounded(40), palette::Card,
                                Anchor::Center(), {}, {800, 600});
            popup._animator = &card.gameObject().AddComponent<Quillfen::PopupAnimator>();
            popup._tweenRectTf = &RectOf(card.gameObject());
            TextButton(&card.transform(), "button", "Press", palette::Good);
            auto& close = TextButton(&card.transform(), "closeButton", "X", palette::Bad, Anchor::Center(),
                                     {300, 200}, {120, 120})
                              .gameObject()
                              .AddComponent<Quillfen::CloseButton>();
            close._button = close.GetComponent<Button>();
            close._view = &popup;
            return root;
        });
    }

    // Real seconds of frames at 1/60 s.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    Quillfen::BasePopup& OpenPopup(const std::string& id) { return *ui->Open<Quillfen::BasePopup>(id); }
    bool Locked() const { return ui->CanInteract(); }  // true while the UI's input is blocked
    bool Shown(const Oxbrace::BaseUIView& view) const {
        auto views = ui->GetAllOpenedViews();
        return std::find(views.begin(), views.end(), &view) != views.end();
    }
    static Button& ButtonOf(Quillfen::BasePopup& popup, const char* name = "button") {
        return *popup.transform().Find(std::string("card/") + name)->gameObject().GetComponent<Button>();
    }

    Oxbrace::UIManager* ui = nullptr;
};

}  // namespace popuptest
