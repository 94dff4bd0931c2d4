#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Quillfen {

struct BossModeData;
class CoinBar;

// A boss chest opened: the chest's unit goes to the board (or its free queue), its coins are credited
// and fly to the coin bar, and the screen closes when they have landed. Input stays locked meanwhile.
class BossModeRewardPopup : public Oxbrace::BaseUIView {
public:
    static constexpr int COIN_PARTICLES = 5;

    // Shows the row's chest and pays it, once per call.
    void Init(const BossModeData& bossModeData);

    // Opens the screen for an opened chest and pays it there.
    static void OpenFor(const BossModeData& bossModeData);
    // Gives the chest's unit and credits its coins (the shown balance follows later).
    static void Grant(const BossModeData& bossModeData);

    void OnClose() override;

    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _coinRewardText;
    engine::Ref<engine::Image> _unitRewardImage;
    engine::Ref<CoinBar> _coinBar;
    engine::Ref<engine::RectTransform> _coinIconTf;

    void CoinsLanded();
    void ReleaseLock();

    bool _locked = false;
    int _initCount = 0;  // a flight of an earlier chest landing late does not close this one
};

}  // namespace Quillfen
