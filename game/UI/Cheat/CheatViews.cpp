#include "game/UI/Cheat/CheatViews.h"

#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/console/DebugConsoleView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Helper/DeviceInfo.h"
#include "framework/UI/ViewTemplates.h"
#include "game/Main/Define.h"
#include "game/UI/Cheat/CheatUI.h"
#include "game/UI/Kit/UiKit.h"

namespace Quillfen {

namespace {

using namespace engine;
using namespace ui;
using Quillfen::Define;

constexpr Color PANEL = Color::FromBytes(30, 30, 30, 200);
constexpr Color CHEAT = Color::FromBytes(150, 60, 160);
const Anchor TOP_LEFT{{0, 1}, {0, 1}};
const Anchor BOTTOM_LEFT{{0, 0}, {0, 0}};

}  // namespace

// A small toggle in the bottom-left corner beside the banner, clear of the menus, and over it a column
// of buttons that starts hidden, so a development build plays as a release one until the toggle is
// pressed. The toggle stays outside the group so that a hidden body can be shown again.
GameObject& CheatUI::Build(Transform* parent) {
    GameObject& root = Node(parent, Define::UIName::CHEAT_UI, Anchor::Stretch(), {}, {0, 0});
    auto& view = root.AddComponent<CheatUI>();
    view._uiLayer = Oxbrace::EUILayer::AlwaysOnTop;
    view._toggleButton =
        &TextButton(&root.transform(), "toggleButton", "Cheat", CHEAT, BOTTOM_LEFT, {75, 55}, {130, 90});

    GameObject& body = Node(&root.transform(), "cheatGroup", TOP_LEFT, {150, -400}, {280, 280});
    view._cheatGroup = &body.AddComponent<engine::CanvasGroup>();
    view._cheatGroup->alpha = 0;
    view._cheatGroup->blocksRaycasts = false;
    view._increaseLevelButton = &TextButton(&body.transform(), "increaseLevelButton", "Level +", CHEAT,
                                            Anchor::Top(), {0, -45}, {270, 80});
    view._decreaseLevelButton = &TextButton(&body.transform(), "decreaseLevelButton", "Level -", CHEAT,
                                            Anchor::Top(), {0, -135}, {270, 80});
    view._toggleConsoleButton = &TextButton(&body.transform(), "toggleConsoleButton", "Console: False", CHEAT,
                                            Anchor::Top(), {0, -225}, {270, 80});
    return root;
}

void CheatViews::Register() {
    Oxbrace::ViewTemplates::Register(Define::UIName::CHEAT_UI, CheatUI::Build);
}

GameObject& CheatViews::BuildDebugConsole() {
    GameObject& console = GameObject::Create<RectTransform>(CONSOLE);
    console.SetActive(false);
    console.AddComponent<Canvas>().sortingOrder = 100;
    console.AddComponent<CanvasScaler>();
    auto& view = console.AddComponent<DebugConsoleView>();

    // Low on the screen, so the cheat panel above stays reachable while the console is up.
    Image& popup = Panel(&console.transform(), "popup", Sprite::Rounded(16), PANEL, Anchor::Bottom(),
                         {0, 700}, {1040, 760});
    popup.gameObject().SetActive(false);
    view._popup = &popup.gameObject();
    Label& log =
        Text(&popup.transform(), "log", "", 30, palette::Text, Anchor::Top(), {0, -230}, {1000, 420});
    log.raycastTarget = false;
    view._logLabel = &log;

    constexpr int COLUMNS = 3;
    int index = 0;
    for (const char* line : PRESET_LINES) {
        const Vec2 at{-340.0f + 340.0f * static_cast<float>(index % COLUMNS),
                      -480.0f - 70.0f * static_cast<float>(index / COLUMNS)};
        Button& button = TextButton(&popup.transform(), "line" + std::to_string(index), line, CHEAT,
                                    Anchor::Top(), at, {330, 60});
        DebugConsoleView* target = &view;
        const std::string text = line;
        button.onClick.Add([target, text] { target->Submit(text); });
        ++index;
    }
    if (Oxbrace::DeviceInfo::IsDevelopment()) Quillfen::CheatUI::RegisterConsoleCommands();
    return console;
}

}  // namespace Quillfen
