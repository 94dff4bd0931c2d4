/*
 * Runs the base popup's own enabling first, then sets up the ads bundle row if one is assigned.
 */
#include "game/UI/Shop/ShopPopup.h"

#include "game/UI/Shop/ShopAdsBundleItemView.h"

namespace Quillfen {

void ShopPopup::OnEnable() {
    BasePopup::OnEnable();
    if (_shopAdsBundleItemView) _shopAdsBundleItemView->Init();
}

}  // namespace Quillfen
