/*
 * Builds the loading screen and the message popup in code and registers each builder as a
 * template. A builder makes the root, adds the view component, hangs the widgets below it and
 * stores in the view plain pointers to some of them, so those parts must outlive the view's use of
 * them.
 */
#include "app/Views.h"

#include "app/UiKit.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Main/Define.h"
#include "game/UI/Other/LoadingUI.h"
#include "game/UI/Other/MessagePopup.h"

namespace app {

namespace {

using namespace engine;
using namespace app::ui;
using Quillfen::Define;

// `build` is a bare function pointer, so a builder can carry no state of its own; a lambda with
// captures does not fit.
void Register(const char* identifier, GameObject& (*build)(Transform*)) {
    Templates::Register(std::string("UI/") + identifier, build);
}

GameObject& BuildLoadingUI(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::LOADING_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::LoadingUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    Image& backdrop = Panel(&root.transform(), "backdrop", Sprite::Plain(), Color::FromBytes(28, 34, 58),
                            Anchor::Stretch(), {}, {0, 0});
    backdrop.raycastTarget = true;  // nothing under the loading screen can be pressed
    Label& title = Text(&root.transform(), "title", "Quillfen", 150, palette::Accent, Anchor::Center(), {0, 260},
                        {1000, 220});
    title.bold = true;
    Text(&root.transform(), "subtitle", "Merge. Battle. Win.", 56, palette::Text, Anchor::Center(), {0, 120},
         {1000, 100});
    Panel(&root.transform(), "barBack", Sprite::Rounded(24), Color::FromBytes(12, 14, 24), Anchor::Center(),
          {0, -300}, {760, 56});
    // Shares its centre with the bar's back and is smaller, which leaves a rim: (760 - 740) / 2 =
    // 10 units at each end, (56 - 40) / 2 = 8 above and below.
    Image& fill = Panel(&root.transform(), "loadingFill", Sprite::Rounded(24), palette::Good, Anchor::Center(),
                        {0, -300}, {740, 40});
    fill.type = Image::EType::Filled;
    fill.fillMethod = Image::EFillMethod::Horizontal;
    view._loadingFill = &fill;
    view._loadingtext = &Text(&root.transform(), "loadingtext", "", 48, palette::Text, Anchor::Center(), {0, -390},
                              {760, 80});
    return root;
}

GameObject& BuildMessagePopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::MESSAGE_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::MessagePopup>();
    // Messages stand above everything, the loading screen included ("Internet not available").
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop, Anchor::Stretch(), {}, {0, 0});
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(40), palette::Card, Anchor::Center(), {0, 40},
                        {860, 560});
    // The text and the button are children of the card, so their positions count from it: with the
    // card at 40, the button's -150 lies at -110 from the root's centre.
    view._messageText = &Text(&card.transform(), "messageText", "", 64, palette::Text, Anchor::Center(), {0, 90},
                              {760, 260});
    view._okButton = &TextButton(&card.transform(), "okButton", "OK", palette::Good, Anchor::Center(), {0, -150},
                                 {380, 140});
    return root;
}

}  // namespace

void RegisterViews() {
    // Each builder names its root with the same constant, so object and template names change
    // together.
    Register(Define::UIName::LOADING_UI, BuildLoadingUI);
    Register(Define::UIName::MESSAGE_POPUP, BuildMessagePopup);
}

}  // namespace app
