#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Other/BasePopup.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace Quillfen {

class ShopAdsBundleItemView;

// The shop. Its rows are filled afresh every time it comes on screen, so a new day or a price
// change since the last visit shows.
class ShopPopup : public BasePopup {
public:
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void OnEnable() override;

private:
    engine::Ref<ShopAdsBundleItemView> _shopAdsBundleItemView;
};

}  // namespace Quillfen
