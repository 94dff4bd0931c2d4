/*
 * Builds the templates of several views in code and registers each builder under its view's
 * identifier. A builder makes a stretched root node, adds the view component, creates the widgets
 * and stores those the view needs in its references. The views' own code, such as LoadingUI::Fill
 * or FaderUI::StartFade, later works through these references, so a widget left unwired here is
 * one the view can't drive.
 */
#include "game/UI/Other/OtherViews.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIParticleEmitter.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CoinFlyUI.h"
#include "game/UI/Other/FaderUI.h"
#include "game/UI/Other/LoadingAdPopup.h"
#include "game/UI/Other/LoadingUI.h"
#include "game/UI/Other/MessagePopup.h"
#include "services/review/RatingPopupSub.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

// Five star buttons, each holding its filled star, and the remind-later button; no code of the game
// opens it.
GameObject& BuildRatingPopupSub(Transform* parent) {
    using Dastrel::Libs::RatingPopupSub;
    GameObject& root = Node(parent, RatingPopupSub::VIEW_ID, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<RatingPopupSub>();
    // ViewCard needs just the root, whereas BasePopup::BuildCard wants a BasePopup to set up.
    Image& card = ViewCard(root, {940, 700});
    CardTitle(&card.transform(), "RATE US", false);
    // The step of 160 puts the stars at x = -320, -160, 0, 160 and 320, a row centred on the card.
    for (int i = 0; i < 5; ++i) {
        // StarButton hands the filled star back through this pointer. Both lists grow together, so
        // index i means the same star in each.
        GameObject* fill = nullptr;
        view._starButtons.emplace_back(&StarButton(&card.transform(), "starButton" + std::to_string(i),
                                                   {-320.0f + 160.0f * static_cast<float>(i), 20}, 150,
                                                   fill));
        view._starFills.emplace_back(fill);
    }
    view._remindLaterButton = &TextButton(&card.transform(), "remindLaterButton", "LATER", palette::CardEdge,
                                          Anchor::Bottom(), {0, 110}, {380, 120});
    return root;
}

}  // namespace

GameObject& LoadingUI::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::LOADING_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<LoadingUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    Backdrop(&root.transform(), Color::FromBytes(28, 34, 58));
    Label& title = Text(&root.transform(), "title", "Quillfen", 150, palette::Accent, Anchor::Center(),
                        {0, 260}, {1000, 220});
    title.bold = true;
    Text(&root.transform(), "subtitle", "Merge. Battle. Win.", 56, palette::Text, Anchor::Center(), {0, 120},
         {1000, 100});
    Panel(&root.transform(), "barBack", Sprite::Rounded(24), Color::FromBytes(12, 14, 24), Anchor::Center(),
          {0, -300}, {760, 56});
    // At 740 x 40 on a 760 x 56 track with the same centre, the fill leaves a rim of 10 at each
    // end and 8 above and below.
    Image& fill = Panel(&root.transform(), "loadingFill", Sprite::Rounded(24), palette::Good,
                        Anchor::Center(), {0, -300}, {740, 40});
    // LoadingUI moves the bar with SetFillAmount, so the image must be of the filled kind; its
    // rectangle stays the same size throughout.
    fill.type = Image::EType::Filled;
    fill.fillMethod = Image::EFillMethod::Horizontal;
    view._loadingFill = &fill;
    // The label's text at the first opening is saved by LoadingUI::OnOpen as the line that
    // CRSpellText types over.
    view._loadingtext = &Text(&root.transform(), "loadingtext", "", 48, palette::Text, Anchor::Center(),
                              {0, -390}, {760, 80});
    return root;
}

GameObject& MessagePopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::MESSAGE_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<MessagePopup>();
    // Messages stand above everything, the loading screen included ("Internet not available").
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    Image& card = BasePopup::BuildCard(view, root, {860, 560}, {0, 40});
    // Init joins all the messages of an opening in this one label, so the 760 x 260 area has to
    // hold every line.
    view._messageText =
        &Text(&card.transform(), "messageText", "", 64, palette::Text, Anchor::Center(), {0, 70}, {760, 260});
    view._okButton = &TextButton(&card.transform(), "okButton", "OK", palette::Good, Anchor::Center(),
                                 {0, -160}, {380, 140});
    return root;
}

GameObject& LoadingAdPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::LOADING_AD_POPUP, Anchor::Stretch(), {}, {0, 0});
    // No widget is stored, since the view has no code that changes them.
    root.AddComponent<LoadingAdPopup>()._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    // An alpha of 200 out of 255 covers about 78%, so the screen beneath stays faintly visible.
    Backdrop(&root.transform(), Color::FromBytes(10, 12, 20, 200));
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(40), palette::Card, Anchor::Center(), {},
                        {640, 300});
    // Dots 36 wide at x = -60, 0 and 60 leave gaps of 24 between them.
    for (int i = 0; i < 3; ++i)
        Panel(&card.transform(), "dot" + std::to_string(i), Sprite::Circle(), palette::Accent,
              Anchor::Center(), {-60.0f + 60.0f * static_cast<float>(i), 60}, {36, 36});
    Text(&card.transform(), "notice", "Loading ad...", 60, palette::Text, Anchor::Center(), {0, -50},
         {600, 100});
    return root;
}

GameObject& FaderUI::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::FADER_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<FaderUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    // Starts at alpha 0, so an opened fader shows nothing until FadeIn; the fades change alpha
    // alone and the near-black colour stays.
    Image& curtain = Panel(&root.transform(), "backgroundImage", Sprite::Plain(),
                           Color::FromBytes(6, 6, 10, 0), Anchor::Stretch(), {}, {0, 0});
    curtain.raycastTarget = true;  // nothing is pressed while the screen is covered
    view._backgroundImage = &curtain;
    return root;
}

GameObject& CoinFlyUI::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::COIN_FLY_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<CoinFlyUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;  // coins fly over the popup that paid them
    // BuildFlight is there to supply the emitter and the attractor, without which CoinFlyUI::Init
    // throws std::logic_error.
    CoinFlyUI::BuildFlight(view, Sprite::Circle(Color::FromBytes(255, 200, 48)), {64, 64});
    return root;
}

// Each identifier must be the one its view is opened by: CoinFlyUI::Fly asks for COIN_FLY_UI and
// MessagePopup::Show for MESSAGE_POPUP. The builders are passed as functions and not called here.
void OtherViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::LOADING_UI, LoadingUI::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::MESSAGE_POPUP, MessagePopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::LOADING_AD_POPUP, LoadingAdPopup::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::FADER_UI, FaderUI::Build);
    Oxbrace::ViewTemplates::Register(Define::UIName::COIN_FLY_UI, CoinFlyUI::Build);
    Oxbrace::ViewTemplates::Register(Dastrel::Libs::RatingPopupSub::VIEW_ID, BuildRatingPopupSub);
}

}  // namespace Quillfen
