/*
 * Lays out the bonus-level offer on a card and registers its builder under the popup's UI name.
 * The builder only stores the two buttons in the view; the popup binds their clicks once, in
 * Awake, to whatever the fields hold by then, so both must be set before it runs.
 */
#include "game/UI/BonusLevel/BonusLevelViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/BonusLevel/BonusLevelPopup.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

}  // namespace

GameObject& BonusLevelPopup::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::BONUS_LEVEL_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<BonusLevelPopup>();
    Image& card = BasePopup::BuildCard(view, root, {920, 1000});
    Transform* c = &card.transform();
    CardTitle(c, "BONUS LEVEL", false);
    // A heap of coins: every enemy beaten in the bonus fight drops some.
    for (int i = 0; i < 5; ++i) {
        // Five coins centred on the card: x runs -180, -90, 0, 90, 180. At 120 wide and 90 apart,
        // neighbours overlap by 30.
        const float x = static_cast<float>(i - 2) * 90;
        // The squared distance from the middle coin bends the row into an arch: y is 70, 130, 150,
        // 130, 70.
        const float y = 150 - static_cast<float>((i - 2) * (i - 2)) * 20;
        Panel(c, "coin" + std::to_string(i + 1), Sprite::Circle(), palette::Gold, Anchor::Center(), {x, y},
              {120, 120});
    }
    Text(c, "description", "Beat the bonus army: every enemy you destroy drops coins!", 48, palette::Text,
         Anchor::Center(), {0, -70}, {800, 140});
    Button& play = TextButton(c, "playButton", "PLAY", palette::Good, Anchor::Bottom(), {0, 250}, {460, 160});
    AdMark(&play.transform());
    view._playButton = &play;
    // The face is fully transparent, so only the caption shows within the 400 by 100 button.
    Button& skip = TextButton(c, "noThanksButton", "No, thanks", Color::White().WithAlpha(0),
                              Anchor::Bottom(), {0, 90}, {400, 100});
    view._noThanksButton = &skip;
    return root;
}

void BonusLevelViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::BONUS_LEVEL_POPUP, BonusLevelPopup::Build);
}

}  // namespace Quillfen
