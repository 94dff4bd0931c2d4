/*
 * Builds the settings popup and the shop popup as object trees and registers both as templates
 * under "UI/" paths. Each builder makes a stretched root carrying the view component, calls Card
 * for the backdrop, the card and the opening animation, then adds the controls and stores pointers
 * to them in the view. The code here only builds and wires; reacting to presses is left to the
 * view classes. Card has to run before SetTitle, which looks up the title label that Card made.
 */
#include "app/SettingsViews.h"

#include <string>

#include "app/SharedWidgets.h"
#include "app/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Main/Define.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/PopupAnimator.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/UI/Settings/SwitchButton.h"
#include "game/UI/Shop/ShopAdsBundleItemView.h"
#include "game/UI/Shop/ShopPopup.h"

namespace app {

namespace {

using namespace engine;
using namespace app::ui;
using Quillfen::Define;

// Used for the pill itself as well as the OFF face, so in the ON state it shows as a grey rim 5
// units wide around the green.
constexpr Color SWITCH_OFF = Color::FromBytes(90, 96, 118);

// The backdrop and a card that pops in through the popup's animator.
Image& Card(Quillfen::BasePopup& view, GameObject& root, Vec2 size, Vec2 position = {}) {
    Image& backdrop = Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop,
                            Anchor::Stretch(), {}, {0, 0});
    backdrop.raycastTarget = true;  // what is under an open popup cannot be pressed
    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(44), palette::CardEdge, Anchor::Center(),
                        position, size);
    card.raycastTarget = true;
    // The face is 12 units smaller than the card each way, which leaves an edge of 6 all round.
    // The corner radius drops by the same 6, from 44 to 38, so the edge keeps its width at the
    // corners.
    Panel(&card.transform(), "face", Sprite::Rounded(38), palette::Card, Anchor::Stretch(), {}, {-12, -12});
    Label& title =
        Text(&card.transform(), "title", "", 84, palette::Accent, Anchor::Top(), {0, -100}, {860, 120});
    title.bold = true;
    // Both fields point at the card, not the root, so the opening animation leaves the backdrop
    // and the root's other children alone.
    view._animator = &card.gameObject().AddComponent<Quillfen::PopupAnimator>();
    view._tweenRectTf = &RectOf(card.gameObject());
    return card;
}

// Needs a card made by Card: the label is looked up as the child named "title", and the lookup
// must succeed because its result is used directly.
void SetTitle(Image& card, const std::string& text) {
    card.transform().Find("title")->gameObject().GetComponent<Label>()->text = text;
}

// A pill that is green with "ON" in one state and grey with "OFF" in the other, with its caption on
// the left.
Quillfen::SwitchButton& Switch(Transform* card, const std::string& name, const std::string& caption,
                               float y) {
    Text(card, name + "Caption", caption, 64, palette::Text, Anchor::Center(), {-170, y}, {420, 110}).bold =
        true;
    Image& pill = Panel(card, name, Sprite::Rounded(55), SWITCH_OFF, Anchor::Center(), {230, y}, {260, 110});
    Button& button = pill.gameObject().AddComponent<Button>();
    button.targetGraphic = &pill;
    // Builds one face of the pill. The label goes to the side opposite the knob, at 0.6 of its
    // distance: a knob at 75 puts the label at -45, a knob at -75 puts it at 45.
    auto group = [&](const char* groupName, Color color, const char* text, float knobX) -> GameObject& {
        Image& face = Panel(&pill.transform(), groupName, Sprite::Rounded(50), color, Anchor::Stretch(), {},
                            {-10, -10});
        // Faces, labels and knobs ignore the pointer, so a press anywhere on the pill reaches the
        // pill's own image, which carries the button.
        face.raycastTarget = false;
        Text(&face.transform(), "label", text, 48, palette::Text, Anchor::Center(), {-knobX * 0.6f, 0},
             {140, 80})
            .raycastTarget = false;
        Panel(&face.transform(), "knob", Sprite::Circle(), palette::Text, Anchor::Center(), {knobX, 0},
              {80, 80})
            .raycastTarget = false;
        return face.gameObject();
    };
    auto& view = pill.gameObject().AddComponent<Quillfen::SwitchButton>();
    // Both faces are built on the same spot and neither is hidden here; the SwitchButton holds the
    // two of them to show the one that fits its state.
    view._onGroup = &group("onGroup", palette::Good, "ON", 75);
    view._offGroup = &group("offGroup", SWITCH_OFF, "OFF", -75);
    view._button = &button;
    return view;
}

GameObject& BuildSettingsPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SETTINGS_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::SettingsPopup>();
    Image& card = Card(view, root, {900, 1000});
    SetTitle(card, "SETTINGS");
    // The rows are 160 units apart and a pill is 110 tall, which leaves a gap of 50 between them.
    view._musicButton = &Switch(&card.transform(), "musicButton", "MUSIC", 170);
    view._soundButton = &Switch(&card.transform(), "soundButton", "SOUND", 10);
    view._confirmButton = &TextButton(&card.transform(), "confirmButton", "OK", palette::Good,
                                      Anchor::Bottom(), {0, 230}, {420, 140});
    view._versionText = &Text(&card.transform(), "versionText", "", 40, palette::CardEdge, Anchor::Bottom(),
                              {0, 80}, {600, 70});
    // The close button puts back the settings of the opening; it carries no click sound of its own.
    Image& close = Panel(&card.transform(), "closeButton", Sprite::Circle(), palette::Bad, Anchor::Center(),
                         {390, 440}, {110, 110});
    Button& closeButton = close.gameObject().AddComponent<Button>();
    closeButton.targetGraphic = &close;
    Text(&close.transform(), "label", "X", 60, palette::Text, Anchor::Center(), {}, {90, 90}).raycastTarget =
        false;
    // The popup gets a plain Button instead of a CloseButton, so it handles the press itself and
    // can restore the settings first.
    view._closeButton = &closeButton;
    return root;
}

GameObject& BuildShopPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SHOP_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ShopPopup>();
    Image& card = Card(view, root, {940, 1000});
    // The coin bar hangs on the root rather than the card, so it keeps its place at the top while
    // the card is animated.
    Quillfen::CoinBar& coinBar = CoinBarWidget(&root.transform());
    SetTitle(card, "SHOP");
    // At the default size of 110 the button spans 355 to 465 across and 385 to 495 up, so it stays
    // 5 units inside the corner of the 940 x 1000 card.
    CloseButtonWidget(&card.transform(), view, Anchor::Center(), {410, 440});

    Image& row = Panel(&card.transform(), "shopAdsBundleItemView", Sprite::Rounded(36), palette::CardEdge,
                       Anchor::Center(), {0, -20}, {820, 560});
    auto& item = row.gameObject().AddComponent<Quillfen::ShopAdsBundleItemView>();
    Image& coin = Panel(&row.transform(), "coinIcon", Sprite::Circle(), palette::Accent, Anchor::Center(),
                        {-250, 120}, {170, 170});
    coin.raycastTarget = false;
    Label& quantity = Text(&row.transform(), "quantityText", "0", 80, palette::Accent, Anchor::Center(),
                           {-250, -20}, {340, 110});
    quantity.bold = true;
    item._quantityText = &quantity;
    item._remainingText = &Text(&row.transform(), "remainingText", "", 50, palette::Text, Anchor::Center(),
                                {170, 80}, {420, 260});
    item._button = &TextButton(&row.transform(), "button", "FREE", palette::Good, Anchor::Bottom(), {0, 110},
                               {520, 140});
    // The row is handed the bar built above, so both refer to the one balance shown on this popup.
    item._coinBar = &coinBar;
    view._shopAdsBundleItemView = &item;
    return root;
}

}  // namespace

void RegisterSettingsViews() {
    // The key is "UI/" plus the same name that the builder gives its root; the popup has to be
    // loaded by exactly this path.
    Templates::Register(std::string("UI/") + Define::UIName::SETTINGS_POPUP, BuildSettingsPopup);
    Templates::Register(std::string("UI/") + Define::UIName::SHOP_POPUP, BuildShopPopup);
}

}  // namespace app
