#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace Quillfen {

class ShopAdsBundleItemView;

// The shop. Its rows are filled afresh every time it comes on screen, so a new day or a price
// change since the last visit shows.
class ShopPopup : public BasePopup {
public:
    engine::Ref<ShopAdsBundleItemView> _shopAdsBundleItemView;

protected:
    void OnEnable() override;
};

}  // namespace Quillfen
