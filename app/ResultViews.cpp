#include "app/ResultViews.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/SharedWidgets.h"
#include "app/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Main/Define.h"
#include "game/UI/Other/CoinBar.h"
#include "game/UI/Other/PopupAnimator.h"
#include "game/UI/Result/BonusSpin.h"
#include "game/UI/Result/ResultPopup.h"
#include "game/UI/Unit/UnitSkeletonGraphic.h"

namespace app {

namespace {

using namespace engine;
using namespace app::ui;
using Quillfen::Define;

// Six equal segments; from z = 0 upwards they read x3 x4 x2 x5 x3 x2. The lookup takes the first
// segment whose maxAngle the angle clears, so [300, 360) is listed first and [0, 60) last.
const std::vector<Quillfen::BonusSpin::ItemData> WHEEL_SEGMENTS = {
    {2, -60}, {3, -120}, {5, -180}, {2, -240}, {4, -300}, {3, -360},
};

GameObject& BuildResultPopup(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::RESULT_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<Quillfen::ResultPopup>();
    Image& backdrop = Panel(&root.transform(), "backdrop", Sprite::Plain(), palette::Backdrop, Anchor::Stretch(), {},
                            {0, 0});
    backdrop.raycastTarget = true;
    view._coinBar = &CoinBarWidget(&root.transform());

    Image& card = Panel(&root.transform(), "card", Sprite::Rounded(44), palette::CardEdge, Anchor::Center(), {0, -20},
                        {960, 1500});
    card.raycastTarget = true;
    Panel(&card.transform(), "face", Sprite::Rounded(38), palette::Card, Anchor::Stretch(), {}, {-12, -12});
    view._animator = &card.gameObject().AddComponent<Quillfen::PopupAnimator>();
    view._tweenRectTf = &RectOf(card.gameObject());

    GameObject& win = Node(&card.transform(), "winGroup", Anchor::Top(), {0, -110}, {900, 160});
    Label& winTitle = Text(&win.transform(), "title", "VICTORY", 120, palette::Accent, Anchor::Center(), {}, {900, 160});
    winTitle.bold = true;
    view._winGroup = &win;
    GameObject& lose = Node(&card.transform(), "loseGroup", Anchor::Top(), {0, -110}, {900, 160});
    Label& loseTitle = Text(&lose.transform(), "title", "DEFEAT", 120, palette::Bad, Anchor::Center(), {}, {900, 160});
    loseTitle.bold = true;
    view._loseGroup = &lose;

    view._unitSkeletonGraphic = &UnitPictureWidget(&card.transform(), Anchor::Center(), {0, 260}, 300);

    // The wheel: six coloured segments, a highlight over each, the multipliers, and the arrow on top.
    GameObject& wheel = Node(&card.transform(), "bonusSpin", Anchor::Center(), {0, -120}, {520, 520});
    auto& spin = wheel.AddComponent<Quillfen::BonusSpin>();
    spin._itemDatas = WHEEL_SEGMENTS;
    Panel(&wheel.transform(), "disc", Sprite::Circle(), palette::CardEdge, Anchor::Center(), {}, {520, 520});
    for (size_t i = 0; i < WHEEL_SEGMENTS.size(); ++i) {
        // Segment i covers z in [360 + maxAngle, 360 + previous maxAngle); its middle, as a direction
        // the arrow points in (z turns counter-clockwise from up).
        float upper = i == 0 ? 360.0f : 360.0f + WHEEL_SEGMENTS[i - 1].maxAngle;
        float middle = (360.0f + WHEEL_SEGMENTS[i].maxAngle + upper) / 2;
        float radians = middle * 3.14159265f / 180.0f;
        Vec2 at{-std::sin(radians) * 170, std::cos(radians) * 170};
        Image& highlight = Panel(&wheel.transform(), "highlight" + std::to_string(i), Sprite::Circle(),
                                 palette::Accent, Anchor::Center(), at, {150, 150});
        highlight.gameObject().SetActive(false);
        spin._highlights.emplace_back(&highlight.gameObject());
        Text(&wheel.transform(), "segment" + std::to_string(i), "x" + std::to_string(WHEEL_SEGMENTS[i].multiplier), 64,
             palette::Text, Anchor::Center(), at, {150, 100});
    }
    GameObject& arrow = Node(&wheel.transform(), "arrow", Anchor::Center(), {}, {40, 360});
    Panel(&arrow.transform(), "needle", Sprite::Rounded(10), palette::Bad, Anchor::Center(), {0, 90}, {30, 200});
    Panel(&wheel.transform(), "hub", Sprite::Circle(), palette::Text, Anchor::Center(), {}, {80, 80});
    spin._arrow = &RectOf(arrow);
    view._bonusSpin = &spin;

    Button& ads = TextButton(&card.transform(), "adsButton", "0", palette::Good, Anchor::Bottom(), {0, 330}, {560, 150});
    view._adsButton = &ads;
    view._adsButtonText = ads.transform().Find("label")->gameObject().GetComponent<Label>();
    view._adsCoinIcon = &RectOf(ads.gameObject());
    Button& collect = TextButton(&card.transform(), "collectButton", "COLLECT", palette::CardEdge, Anchor::Bottom(),
                                 {0, 140}, {560, 130});
    view._collectButton = &collect;
    view._collectButtonText = collect.transform().Find("label")->gameObject().GetComponent<Label>();
    view._collectCoinIcon = &RectOf(collect.gameObject());

    view._spinningWheelSFX = &root.AddComponent<AudioSource>();
    view._spinningWheelSFX->SetLoop(true);
    return root;
}

}  // namespace

void RegisterResultViews() {
    Templates::Register(std::string("UI/") + Define::UIName::RESULT_POPUP, BuildResultPopup);
}

}  // namespace app
