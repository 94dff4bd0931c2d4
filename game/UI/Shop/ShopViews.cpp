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

GameObject& BuildShopPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::SHOP_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ShopPopup>();
    Image& card = BasePopup::BuildCard(view, root, {940, 1000});
    Quillfen::CoinBar& coinBar = CoinBar::Build(&root.transform());
    CardTitle(&card.transform(), "SHOP");
    CloseButton::Build(&card.transform(), view);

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
    AdMark(&item._button->transform());
    item._coinBar = &coinBar;
    view._shopAdsBundleItemView = &item;
    return root;
}

}  // namespace

void ShopViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::SHOP_POPUP, BuildShopPopup);
}

}  // namespace Quillfen
