/*
 * Builds the gacha popup and its cells in code, with as many cells as the table has rows at that
 * moment. GachaPopup::Build stores the table's address in the view, so the table must outlive the
 * popup, and adds cells in row order because the popup treats cell i as row i.
 * GachaItemView::Build prepares both backgrounds and the unit widget; the unit itself arrives
 * later through Init.
 */
#include "game/UI/Gacha/GachaViews.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/Offer/GachaConfigSO.h"
#include "game/UI/Gacha/GachaItemView.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/Kit/SharedWidgets.h"
#include "game/UI/Kit/UiKit.h"
#include "game/UI/Other/BasePopup.h"
#include "game/UI/Other/CloseButton.h"
#include "game/UI/Unit/UnitInfoUI.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

constexpr Vec2 CARD_SIZE{980, 1640};
constexpr float ROW_WIDTH = 860;
constexpr float ROWS_TOP = 560;      // the first cell's centre, from the card's centre
constexpr float ROWS_BOTTOM = -520;  // the lowest a cell's centre may sit
constexpr float MAX_ROW_HEIGHT = 150;
constexpr float ROW_GAP = 14;

}  // namespace

GameObject& GachaPopup::Build(Transform* parent, const Quillfen::GachaConfigSO& table) {
    GameObject& root = Node(parent, Define::UIName::GACHA_POPUP, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<GachaPopup>();
    view._gachaConfigSO = &table;
    Image& card = BasePopup::BuildCard(view, root, CARD_SIZE);
    Transform* c = &card.transform();
    CardTitle(c, "LUCKY CHEST");
    CloseButton::Build(c, view);

    const auto& rows = table.GachaDatas();
    // Cells keep their height while they fit and share the room evenly beyond that.
    const int count = static_cast<int>(rows.size());
    // Seven rows would have 1080 / 6 = 180 each, so the pitch stays at 150 + 14 = 164. Ten rows
    // get 1080 / 9 = 120, cells 106 high, and the last centre lands on -520. The count test also
    // keeps one row from dividing by zero.
    const float pitch = count > 1 ? std::min(MAX_ROW_HEIGHT + ROW_GAP,
                                             (ROWS_TOP - ROWS_BOTTOM) / static_cast<float>(count - 1))
                                  : MAX_ROW_HEIGHT + ROW_GAP;
    for (int i = 0; i < count; ++i) {
        const float y = ROWS_TOP - pitch * static_cast<float>(i);
        view._gachaItemViews.emplace_back(&GachaItemView::Build(c, i, y, pitch - ROW_GAP));
    }

    Button& claim =
        TextButton(c, "claimButton", "FREE", palette::Good, Anchor::Bottom(), {0, 120}, {480, 150});
    AdMark(&claim.transform());
    view._claimButton = &claim;
    return root;
}

GachaItemView& GachaItemView::Build(Transform* parent, int index, float y, float height) {
    GameObject& node =
        Node(parent, "gachaItemView" + std::to_string(index), Anchor::Center(), {0, y}, {ROW_WIDTH, height});
    auto& cell = node.AddComponent<GachaItemView>();
    cell._normalBg = Sprite::Rounded(30, palette::CardEdge);
    cell._highlightBg = Sprite::Rounded(30, palette::Accent);
    Image& bg = Panel(&node.transform(), "bg", cell._normalBg, Color::White(), Anchor::Stretch(), {}, {0, 0});
    bg.raycastTarget = false;
    cell._bg = &bg;
    // The face is smaller than the background and drawn over it, so swapping the background sprite
    // changes just the visible frame around the cell.
    Panel(&node.transform(), "face", Sprite::Rounded(24), palette::Card, Anchor::Stretch(), {}, {-16, -16})
        .raycastTarget = false;
    cell._unitInfoUI = &UnitInfoUI::Build(&node.transform(), Anchor::Center(), {-20, 0}, true, false);
    return cell;
}

void GachaViews::Register(const GachaConfigSO& (*gachaTable)()) {
    // The lambda keeps the function, not the table, so gachaTable is called each time a popup is
    // built and not at registration.
    Oxbrace::ViewTemplates::Register(
        Define::UIName::GACHA_POPUP,
        [gachaTable](Transform* parent) -> GameObject& { return GachaPopup::Build(parent, gachaTable()); });
}

}  // namespace Quillfen
