/*
 * Builds the shop popup in code and registers its builder under the popup's UI name.
 * ShopPopup::Build lays out the root, card and coin bar, then hands the card and bar to the row's
 * Build, which creates the widgets and stores them in the row's fields. The numbers shown come
 * later, from the row's Init.
 */
#include "game/UI/Shop/ShopViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Shop/ShopAdsBundleItemView.h"
#include "game/UI/Shop/ShopPopup.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

}  // namespace

GameObject& ShopPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SHOP_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<ShopPopup>();
    Image& card = BasePopup::BuildCard(view, root, {940, 1000});
    // Hung on the root, not the card, and made before the row, which needs it as the target of its
    // coin flights.
    Quillfen::CoinBar& coinBar = CoinBar::Build(&root.transform());
    CardTitle(&card.transform(), "SHOP");
    CloseButton::Build(&card.transform(), view);

    view._shopAdsBundleItemView = &ShopAdsBundleItemView::Build(&card.transform(), coinBar);
    return root;
}

// The component sits on the row panel itself, with its widgets as children. "0" and the empty text
// stand only until Init fills them. Centred on their positions, the quantity box ends at x = -250
// + 170 = -80 and the remaining text starts at 170 - 210 = -40, so the two columns stay 40 apart.
ShopAdsBundleItemView& ShopAdsBundleItemView::Build(Transform* card, CoinBar& coinBar) {
    Image& row = Panel(card, "shopAdsBundleItemView", Sprite::Rounded(36), palette::CardEdge,
                       Anchor::Center(), {0, -20}, {820, 560});
    auto& item = row.gameObject().AddComponent<ShopAdsBundleItemView>();
    Image& coin = Panel(&row.transform(), "coinIcon", Sprite::Circle(), palette::Accent, Anchor::Center(),
                        {-250, 120}, {170, 170});
    // The icon is decoration, so it takes no part in pointer hits.
    coin.raycastTarget = false;
    Label& quantity = Text(&row.transform(), "quantityText", "0", 80, palette::Accent, Anchor::Center(),
                           {-250, -20}, {340, 110});
    quantity.bold = true;
    item._quantityText = &quantity;
    item._remainingText = &Text(&row.transform(), "remainingText", "", 50, palette::Text, Anchor::Center(),
                                {170, 80}, {420, 260});
    item._button = &TextButton(&row.transform(), "button", "FREE", palette::Good, Anchor::Bottom(), {0, 110},
                               {520, 140});
    AdMark(&item._button->transform());
    item._coinBar = &coinBar;
    return item;
}

void ShopViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::SHOP_POPUP, ShopPopup::Build);
}

}  // namespace Quillfen
