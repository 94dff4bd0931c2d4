/*
 * Drives the UI with simulated pointer moves, presses and releases and compares the order of the
 * resulting callbacks with an expected log. Recorder components append to a log owned by the test
 * or its fixture, so events from several objects end up in one sequence. The fixture supplies two
 * buttons side by side, and tests add parents, children or groups where they need bubbling,
 * dragging or blocking. The last test does without the fixture and lets an Application play a
 * script that clicks a button by its object path.
 */
#include "tests/engine/ui/UIFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/render/ScreenRects.h"
#include "engine/script/PlayScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Takes all three press callbacks, so the log shows both which object got the press and the order
// of down, up and click.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    // Not owned, and used without a null check: it must be set right after AddComponent, before a
    // pointer event can arrive.
    Log* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down:" + Name()); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up:" + Name()); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click:" + Name()); }
};

// Records enter and exit under the object's name. Its log needs setting before the pointer moves,
// as with the press recorder.
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    Log* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter:" + Name()); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit:" + Name()); }
};

// Notes the x position, cut to a whole pixel, for begin and drag, so a test can tell which pointer
// position each event carried. The end event is logged without one.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Log* log = nullptr;
    void OnBeginDrag(PointerEventData& e) override {
        log->push_back("begin:" + Name() + "@" + std::to_string(int(e.position.x)));
    }
    void OnDrag(PointerEventData& e) override {
        log->push_back("drag:" + Name() + "@" + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { log->push_back("end:" + Name()); }
};

// What a game object sees in its Update: whether the press of this frame started over the UI, and
// whether the UI had already handled the release.
class WorldProbe : public Component {
public:
    std::vector<bool> pressesOverUI;
    // Borrowed from the test and read on the release frame without a null check, so it must be set
    // before the first release.
    const bool* clicked = nullptr;
    std::vector<bool> clickSeenOnRelease;

protected:
    // Samples the input within the same frame as the press or release. Whatever the event system
    // did earlier in that frame is already visible here, and that order is what the test checks.
    void Update() override {
        if (Input::GetPointerDown()) pressesOverUI.push_back(EventSystem::PressStartedOverUI());
        if (Input::GetPointerUp()) clickSeenOnRelease.push_back(*clicked);
    }
};

// At scale 0.5 the 300-unit offsets put A's centre at (120, 585) and B's at (420, 585), each 200 x
// 100 pixels, which leaves a gap between x 220 and 320.
class PointerEventsTest : public UIFixture {
protected:
    PointerEventsTest() {
        canvas = &MakeCanvas();
        a = &MakeImage("A", *canvas, {-300, 0}, {400, 200});
        b = &MakeImage("B", *canvas, {300, 0}, {400, 200});
        buttonA = &a->gameObject().AddComponent<Button>();
        buttonB = &b->gameObject().AddComponent<Button>();
        buttonA->onClick.Add([this] { log.push_back("clickA"); });
        buttonB->onClick.Add([this] { log.push_back("clickB"); });
        // One frame passes before a test body starts, so the first pointer event meets a UI that
        // has already been through a frame.
        Frame();
    }
    Log log;
    RectTransform* canvas = nullptr;
    Image* a = nullptr;
    Image* b = nullptr;
    Button* buttonA = nullptr;
    Button* buttonB = nullptr;
    // Screen pixels. Its y of 100 is above both buttons, which start at 535, and above the panels
    // the tests place around y 285.
    Vec2 empty{270, 100};
};

TEST_F(PointerEventsTest, ButtonClicksOnlyWhenReleasedOverTheButtonThatTookThePress) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<char> path;  // 'a', 'b' or 'e' (empty); down at the first, up at the last
        Log expected;
    } cases[] = {
        {"press and release on A", [] {}, {'a', 'a'}, {"clickA"}},
        {"released over B", [] {}, {'a', 'b'}, {}},
        {"left and came back", [] {}, {'a', 'e', 'b', 'a'}, {"clickA"}},
        {"press began on nothing", [] {}, {'e', 'a'}, {}},
        {"A not interactable", [this] { buttonA->interactable = false; }, {'a', 'a'}, {}},
        {"A's group not interactable",
         [this] { a->gameObject().AddComponent<CanvasGroup>().interactable = false; },
         {'a', 'a'},
         {}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The cases share button A, so the flag and any group left by an earlier case are undone
        // before setUp runs. That keeps the order of the table free.
        buttonA->interactable = true;
        if (auto* group = a->gameObject().GetComponent<CanvasGroup>()) GameObject::Destroy(*group);
        Frame();
        c.setUp();
        auto at = [&](char k) { return k == 'a' ? Center(*a) : k == 'b' ? Center(*b) : empty; };
        Down(at(c.path.front()));
        // Visits just the points between the first and the last; a path of two has none. Writing i
        // + 1 < size avoids subtracting from an unsigned size.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) Move(at(c.path[i]));
        Up(at(c.path.back()));
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(PointerEventsTest, PressTintsTheTargetGraphicUntilRelease) {
    Move(Center(*a));
    EXPECT_EQ(a->Tint(), buttonA->highlightedColor);
    Down(Center(*a));
    EXPECT_EQ(a->Tint(), buttonA->pressedColor);
    // The press is still held here, yet the tint goes back to normal while the pointer is away
    // from the button.
    Move(empty);
    EXPECT_EQ(a->Tint(), buttonA->normalColor);
    Move(Center(*a));
    Up(Center(*a));
    EXPECT_EQ(a->Tint(), buttonA->highlightedColor);
    buttonA->interactable = false;
    // The button gets a frame to take up the changed flag before its tint is read.
    Frame();
    EXPECT_EQ(a->Tint(), buttonA->disabledColor);
    EXPECT_EQ(a->color, Color::White());  // the game's own colour is never touched
}

TEST_F(PointerEventsTest, EnterAndExitReachEveryObjectBetweenTheTargetsAndTheirCommonAncestor) {
    Image& parent = MakeImage("P", *canvas, {0, 600}, {800, 300});
    Image& one = MakeImage("C1", Rt(parent), {-200, 0}, {200, 200});
    Image& two = MakeImage("C2", Rt(parent), {200, 0}, {200, 200});
    // Attached to parent and children alike, so an event that wrongly reached the parent would
    // show up in the log.
    for (Image* image : {&parent, &one, &two}) image->gameObject().AddComponent<HoverRecorder>().log = &log;

    Move(Center(one));
    EXPECT_EQ(log, (Log{"enter:C1", "enter:P"}));
    log.clear();
    // P is the common ancestor of C1 and C2, so it stays entered and logs nothing. Entering from
    // outside runs from the inner object outward: C1, then P.
    Move(Center(two));
    EXPECT_EQ(log, (Log{"exit:C1", "enter:C2"}));
    log.clear();
    Move(Center(parent));
    EXPECT_EQ(log, (Log{"exit:C2"}));
    log.clear();
    Move(empty);
    EXPECT_EQ(log, (Log{"exit:P"}));
    log.clear();
    Move(Center(two));
    two.gameObject().SetActive(false);  // what vanishes under the pointer is left without a word
    // The pointer now rests on P, which was already entered, so neither an exit for C2 nor a
    // second enter for P may be logged.
    Frame();
    EXPECT_EQ(log, (Log{"enter:C2", "enter:P"}));
}

TEST_F(PointerEventsTest, PressBubblesToTheFirstAncestorThatHandlesItAndUpAndClickFollowIt) {
    Image& parent = MakeImage("P", *canvas, {0, 600}, {800, 300});
    Image& child = MakeImage("Child", Rt(parent), {}, {200, 200});
    parent.gameObject().AddComponent<PressRecorder>().log = &log;
    // The child has no press handler, so the press climbs to P. The release and the click then go
    // to P as well.
    Click(Center(child));
    EXPECT_EQ(log, (Log{"down:P", "up:P", "click:P"}));

    // A press on the parent released over the child is still the parent's click.
    log.clear();
    // 150 pixels right of the centre is inside the parent, 200 pixels to each side, but outside
    // the child, 50 to each side.
    Down(Center(parent) + Vec2{150, 0});
    Up(Center(child));
    EXPECT_EQ(log, (Log{"down:P", "up:P", "click:P"}));
}

TEST_F(PointerEventsTest, DragPastTheThresholdTakesThePressFromTheControlUnderIt) {
    Image& list = MakeImage("List", *canvas, {0, 600}, {800, 400});
    list.gameObject().AddComponent<DragRecorder>().log = &log;
    Image& row = MakeImage("Row", Rt(list), {}, {400, 100});
    row.gameObject().AddComponent<PressRecorder>().log = &log;

    Vec2 start = Center(row);
    Down(start);
    Move(start + Vec2{6, 0});  // under the 10-pixel threshold
    EXPECT_EQ(log, (Log{"down:Row"}));
    Move(start + Vec2{30, 0});
    Move(start + Vec2{30, 0});  // no movement, no drag event
    Move(start + Vec2{40, 0});
    Up(start);
    const std::string x0 = std::to_string(int(start.x));
    // With the row's centre at x 270, the positions are 300 for begin and first drag, 310 for the
    // next and 270 for the last, because the release itself moves the pointer back. The list's
    // begin comes before the row's up, and the row gets no click since it has lost the press.
    EXPECT_EQ(log, (Log{"down:Row", "begin:List@" + std::to_string(int(start.x) + 30), "up:Row",
                        "drag:List@" + std::to_string(int(start.x) + 30),
                        "drag:List@" + std::to_string(int(start.x) + 40), "drag:List@" + x0, "end:List"}));

    // Below the threshold the press stays a click.
    log.clear();
    Down(start);
    Move(start + Vec2{6, 0});
    Up(start + Vec2{6, 0});
    EXPECT_EQ(log, (Log{"down:Row", "up:Row", "click:Row"}));
}

TEST_F(PointerEventsTest, GameUpdatesSeeWhetherAPressStartedOverTheUiAfterTheUiHandledIt) {
    bool clicked = false;
    // Joins the fixture's own listener on A, which keeps logging.
    buttonA->onClick.Add([&clicked] { clicked = true; });
    WorldProbe& probe = GameObject::Create("Board").AddComponent<WorldProbe>();
    probe.clicked = &clicked;

    Move(Center(*a));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Click(Center(*a));
    Move(empty);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Click(empty);
    EXPECT_EQ(probe.pressesOverUI, (std::vector<bool>{true, false}));
    // The flag is not cleared between the clicks, so the second entry is true from the first one.
    // The first entry is the proof that onClick ran before Update.
    EXPECT_EQ(probe.clickSeenOnRelease, (std::vector<bool>{true, true}));

    // A locked UI (its root group lets the pointer through) is not "over the UI".
    canvas->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Click(Center(*a));
    EXPECT_EQ(probe.pressesOverUI.back(), false);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Builds its own platform and world, so the static state of Time, Input and EventSystem is reset
// by hand at both ends.
TEST(UIScreenRects, PlayScriptsPressUiObjectsByTheirPath) {
    Time::Reset();
    Input::Reset();
    EventSystem::Reset();
    HeadlessPlatform platform;
    World world;
    GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvasObject.transform());
    auto& panelRect = dynamic_cast<RectTransform&>(panel.transform());
    panelRect.StretchToParent();
    GameObject& ok = GameObject::Create<RectTransform>("okButton", &panel.transform());
    auto& okRect = dynamic_cast<RectTransform&>(ok.transform());
    // Anchors and pivot both sit at the bottom-right corner, so the button fills that corner: 300
    // x 120 units are 150 x 60 pixels, starting at (390, 1110).
    okRect.SetAnchors({1, 0}, {1, 0});
    okRect.SetPivot({1, 0});
    okRect.SetSizeDelta({300, 120});
    ok.AddComponent<Image>();
    int clicks = 0;
    ok.AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
    GameObject& hidden = GameObject::Create<RectTransform>("hidden", &panel.transform());
    hidden.SetActive(false);

    Application::Options options;
    // The path is made of object names joined by slashes and must match the names given above. The
    // waits leave frames before the click and between the click and the quit.
    options.script = PlayScript::Parse("wait-frames 2\nclick Canvas/Panel/okButton\nwait-frames 2\nquit\n");
    {
        // The application lives in this inner scope, so it is gone before the static state is
        // reset.
        Application app(platform, world, std::move(options));
        auto rect = ScreenRects::Of(ok);
        ASSERT_TRUE(rect.has_value());
        ExpectRectNear(*rect, {540 - 150, 1170 - 60, 150, 60}, "okButton");
        EXPECT_FALSE(ScreenRects::Of(hidden).has_value());
        EXPECT_EQ(app.Run(), 0);
    }
    EXPECT_EQ(clicks, 1);
    EventSystem::Reset();
    Input::Reset();
    Time::Reset();
}

}  // namespace
}  // namespace uitest
