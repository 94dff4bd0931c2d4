#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/UIManager.h"
#include "framework/UI/ViewTemplates.h"

namespace {

using namespace engine;
using Oxbrace::BaseUIView;
using Oxbrace::EUILayer;
using Oxbrace::UIManager;

std::vector<std::string> g_trace;

class TestView : public BaseUIView {
public:
    int backs = 0;
    void OnOpen() override {
        g_trace.push_back("open " + Identifier +
                          (UIManager::I()->IsSpecificViewShown(Identifier) ? " listed" : ""));
    }
    void OnClose() override { g_trace.push_back("close " + Identifier); }
    void HandleOnKeyBack() override { ++backs; }
};
// Exists to be the wrong type: a typed Open for TestView must reject it.
class OtherView : public BaseUIView {};
// Closes itself again from its OnClose, as a view whose closing callback closes it would.
class ReclosingView : public BaseUIView {
public:
    void OnClose() override {
        if (_reclosed) return;
        // Set before CloseSelf, so if the nested close reaches OnClose again it returns at once
        // instead of recursing.
        _reclosed = true;
        CloseSelf(false);
    }

private:
    bool _reclosed = false;
};

// Plays its way out when told to close, as a popup's closing animation does, and stays listed open
// until that would end (here: never, unless the manager closes it).
class FadingView : public TestView {
public:
    void CloseSelf(bool) override { _closing = true; }
    bool IsClosing() const override { return _closing; }
    void OnClose() override {
        TestView::OnClose();
        _closing = false;
    }

private:
    bool _closing = false;
};

int g_loads = 0;

void RegisterView(const std::string& id, EUILayer layer, bool unique = true) {
    Oxbrace::ViewTemplates::Register(id, [layer, unique](Transform* parent) -> GameObject& {
        ++g_loads;
        GameObject& go = GameObject::Create<RectTransform>("view", parent);
        auto& view = go.AddComponent<TestView>();
        view._uiLayer = layer;
        view._isUnique = unique;
        return go;
    });
}

struct UIManagerTest : ::testing::Test {
    ManualClock clock;
    World world;
    UIManager* ui = nullptr;
    void SetUp() override {
        Time::Reset();
        Time::SetClock(&clock);
        Input::Reset();
        g_trace.clear();
        g_loads = 0;
        GameObject& root = GameObject::Create<RectTransform>("UIRoot");
        root.AddComponent<Canvas>();
        ui = &root.AddComponent<UIManager>();
        RegisterView("Menu", EUILayer::Menu);
        RegisterView("PopupA", EUILayer::Popup);
        RegisterView("PopupB", EUILayer::Popup);
        RegisterView("Top", EUILayer::AlwaysOnTop);
        RegisterView("Multi", EUILayer::Popup, false);  // shown several times at once, as coin flights are
        Oxbrace::ViewTemplates::Register("Other", [](Transform* parent) -> GameObject& {
            GameObject& go = GameObject::Create<RectTransform>("other", parent);
            go.AddComponent<OtherView>();
            return go;
        });
        Oxbrace::ViewTemplates::Register("Reclosing", [](Transform* parent) -> GameObject& {
            GameObject& go = GameObject::Create<RectTransform>("reclosing", parent);
            go.AddComponent<ReclosingView>();
            return go;
        });
        Oxbrace::ViewTemplates::Register("Fading", [](Transform* parent) -> GameObject& {
            ++g_loads;
            GameObject& go = GameObject::Create<RectTransform>("fading", parent);
            go.AddComponent<FadingView>();
            return go;
        });
    }
    void TearDown() override {
        for (const char* id : {"Menu", "PopupA", "PopupB", "Top", "Multi", "Other", "Reclosing", "Fading"})
            Oxbrace::ViewTemplates::Unregister(id);
        Time::SetClock(nullptr);
        Input::Reset();
    }
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        world.Step();
        Input::BeginFrame();
    }
};

TEST_F(UIManagerTest, BuildsTheFourLayersInOrder) {
    ASSERT_EQ(ui->transform().ChildCount(), 4);
    const char* names[] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ui->transform().GetChild(i)->gameObject().Name(), names[i]);
    EXPECT_EQ(ui->RootCanvas, ui->GetComponent<Canvas>());
    // CanInteract answers the reverse of its name: true means input is locked. The tests below
    // rely on this sense.
    EXPECT_FALSE(ui->CanInteract());  // the gate starts open
}

TEST_F(UIManagerTest, CacheReuseOrder) {
    BaseUIView* a = ui->Open("Multi");
    BaseUIView* b = ui->Open("Multi");
    ASSERT_NE(a, b);  // nothing cached: a second instance
    EXPECT_EQ(g_loads, 2);
    EXPECT_EQ(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex() + 1);
    EXPECT_EQ(a->transform().Parent(), ui->LayerContainer(EUILayer::Popup));
    ui->Close(*a);
    ui->Close(*b);  // closed last, reused first
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_EQ(ui->Open("Multi"), b);
    EXPECT_EQ(ui->Open("Multi"), a);
    EXPECT_EQ(g_loads, 2);
    ui->Close(*a, true);
    Frame();
    BaseUIView* c = ui->Open("Multi");
    EXPECT_EQ(g_loads, 3);  // a destroyed view is replaced by a fresh load
    EXPECT_NE(c, nullptr);
}

// A unique view asked for while it is open is the same view, brought to the front of its layer and
// handed to the caller again; it is not opened a second time (no second copy, no second OnOpen).
TEST_F(UIManagerTest, OpeningAnOpenUniqueViewGivesTheOpenOne) {
    BaseUIView* menu = ui->Open("Menu");
    BaseUIView* a = ui->Open("PopupA");
    BaseUIView* b = ui->Open("PopupB");
    g_trace.clear();
    int opened = 0;
    auto key = UIManager::OnOpenedView.Add([&](BaseUIView*) { ++opened; });
    std::vector<BaseUIView*> handed;
    EXPECT_EQ(ui->Open("PopupA", [&](BaseUIView* v) { handed.push_back(v); }), a);
    EXPECT_EQ(ui->Open<TestView>("PopupA", [&](TestView* v) { handed.push_back(v); }), a);
    auto async = ui->OpenAsync("PopupA", [&](BaseUIView* v) { handed.push_back(v); });
    ASSERT_TRUE(async.IsDone());
    EXPECT_EQ(async.Result(), a);
    EXPECT_EQ(handed, (std::vector<BaseUIView*>{a, a, a}));
    EXPECT_EQ(g_trace, std::vector<std::string>{});  // no second OnOpen
    EXPECT_EQ(g_loads, 3);
    EXPECT_EQ(ui->GetOpenedViewsWithIdentifier("PopupA").size(), 1u);
    EXPECT_EQ(ui->GetOpenedViewsInLayer(EUILayer::Popup), (std::vector<BaseUIView*>{b, a}));
    EXPECT_GT(a->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
    EXPECT_EQ(ui->GetCurrentView(), a);
    EXPECT_THROW(ui->Open<OtherView>("PopupA"), std::logic_error);
    EXPECT_EQ(ui->GetOpenedViewsWithIdentifier("PopupA").size(), 1u);  // still open, once

    // The open menu asked for again is uncovered, as on its first opening.
    EXPECT_EQ(ui->Open("Menu"), menu);
    UIManager::OnOpenedView.Remove(key);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"close PopupB", "close PopupA"}));
    EXPECT_EQ(ui->GetOpenedViewsWithIdentifier("Menu").size(), 1u);
    EXPECT_EQ(opened, 0);
}

// A unique view asked for while it plays its way out would take the caller's set-up and then vanish.
// Its close is completed at once, and the caller gets it opened anew, by every way of opening.
TEST_F(UIManagerTest, AUniqueViewAskedForWhileItClosesIsClosedAndOpenedAnew) {
    int closedEvents = 0;
    auto key = UIManager::OnClosedView.Add([&](BaseUIView*) { ++closedEvents; });
    BaseUIView* fading = ui->Open("Fading");
    const std::function<BaseUIView*()> opens[] = {
        [&] { return ui->Open("Fading"); },
        [&] { return ui->Open<FadingView>("Fading"); },
        [&] {
            auto task = ui->OpenAsync("Fading");
            return task.IsDone() ? task.Result() : nullptr;
        },
    };
    for (const auto& open : opens) {
        fading->CloseSelf(false);
        g_trace.clear();
        BaseUIView* again = open();
        EXPECT_EQ(again, fading);  // the cached instance: nothing is loaded
        EXPECT_EQ(g_trace, (std::vector<std::string>{"close Fading", "open Fading"}));
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->IsClosing());
        EXPECT_TRUE(again->gameObject().ActiveSelf());
        EXPECT_EQ(ui->GetOpenedViewsWithIdentifier("Fading"), std::vector<BaseUIView*>{fading});
    }
    UIManager::OnClosedView.Remove(key);
    EXPECT_EQ(closedEvents, 3);
    EXPECT_EQ(g_loads, 1);
}

TEST_F(UIManagerTest, MenuOpenClosesPopupsBeforeItsOwnOpen) {
    ui->Open("PopupA");
    ui->Open("PopupB");
    ui->Open("Top");
    std::vector<std::string> closedEvents;
    // The listener captures a local by reference, so it has to be removed before the test returns.
    auto key = UIManager::OnClosedView.Add([&](BaseUIView* v) { closedEvents.push_back(v->Identifier); });
    g_trace.clear();
    ui->Open("Menu");
    UIManager::OnClosedView.Remove(key);
    // Both popups finish closing, oldest first, before the menu's OnOpen runs. Top sits on the
    // always-on-top layer and stays open.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"close PopupA", "close PopupB", "open Menu"}));
    EXPECT_EQ(closedEvents, (std::vector<std::string>{"PopupA", "PopupB"}));
    EXPECT_FALSE(ui->IsPopupShown());
    EXPECT_TRUE(ui->IsSpecificViewShown("Top"));
    g_trace.clear();
    ui->Open("PopupA");  // a popup closes nothing
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open PopupA"}));
}

TEST_F(UIManagerTest, CloseByIdentifierTakesTheOldestOnTheLowestLayer) {
    BaseUIView* first = ui->Open("Multi");
    BaseUIView* second = ui->Open("Multi");
    EXPECT_TRUE(ui->Close("Multi"));
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    EXPECT_FALSE(ui->Close(*first));  // not open any more
    EXPECT_FALSE(ui->Close("Menu"));
    EXPECT_EQ(ui->GetCurrentView(), second);
    ui->CloseAll("Multi", false, {});
    EXPECT_EQ(ui->GetCurrentView(), nullptr);
}

// A view whose object is destroyed without a Close (by its own code, or with its parent) is no longer open.
TEST_F(UIManagerTest, AViewDestroyedWithoutACloseIsNoLongerListed) {
    // The menu goes first, because opening it second would close the popup.
    BaseUIView* menu = ui->Open("Menu");
    BaseUIView* popup = ui->Open("PopupA");
    // The object is destroyed behind the manager's back, and the frame lets that take effect
    // before the lists are read.
    GameObject::Destroy(popup->gameObject());
    Frame();
    EXPECT_FALSE(ui->IsPopupShown());
    EXPECT_FALSE(ui->IsSpecificViewShown("PopupA"));
    EXPECT_EQ(ui->GetAllOpenedViews(), (std::vector<BaseUIView*>{menu}));
    EXPECT_EQ(ui->GetCurrentView(), menu);
}

// A view closed again from its own OnClose is closed once, and the views beside it stay open.
TEST_F(UIManagerTest, AViewClosedAgainFromItsOnCloseIsClosedOnce) {
    BaseUIView* older = ui->Open("PopupA");
    BaseUIView* reclosing = ui->Open("Reclosing");
    BaseUIView* newer = ui->Open("PopupB");
    int closedEvents = 0;
    auto key = UIManager::OnClosedView.Add([&](BaseUIView*) { ++closedEvents; });
    // The view calls CloseSelf while this close is still under way. The nested call must not raise
    // a second event or put the view in the cache twice, where one instance could be handed out to
    // two opens. The neighbours on both sides would show a wrong removal from the list.
    EXPECT_TRUE(ui->Close(*reclosing));
    UIManager::OnClosedView.Remove(key);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(ui->GetOpenedViewsInLayer(EUILayer::Popup), (std::vector<BaseUIView*>{older, newer}));
    EXPECT_EQ(ui->CachedCount("Reclosing"), 1u);
}

TEST_F(UIManagerTest, MissingTemplateAndWrongTypeFailClearly) {
    try {
        ui->Open("Nowhere");
        FAIL() << "opened a view that has no template";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(Oxbrace::ViewTemplates::PathOf("Nowhere")), std::string::npos);
    }
    EXPECT_THROW(ui->Open<TestView>("Other"), std::logic_error);
    EXPECT_EQ(ui->CachedCount("Other"), 1u);  // put back, not lost
    EXPECT_NE(ui->Open<OtherView>("Other"), nullptr);
}

TEST_F(UIManagerTest, BackKeyReachesOnlyTheTopmostViewWithDebounce) {
    // Presses and releases Escape, with the given seconds passing in the frame that sees the key
    // go down. The key-up afterwards makes the next call a new press instead of a held key.
    auto press = [&](double after) {
        PlatformEvent e;
        e.kind = PlatformEvent::Kind::KeyDown;
        e.key = KeyCode::Escape;
        Input::Apply(e);
        Frame(after);
        e.kind = PlatformEvent::Kind::KeyUp;
        Input::Apply(e);
    };
    Frame();
    press(0.2);  // nothing open: nothing to tell
    auto* menu = ui->Open<TestView>("Menu");
    auto* older = ui->Open<TestView>("PopupA");
    auto* newer = ui->Open<TestView>("PopupB");
    press(0.2);
    EXPECT_EQ(newer->backs, 1);
    EXPECT_EQ(older->backs + menu->backs, 0);
    press(0.05);  // inside the 0.15 s window
    EXPECT_EQ(newer->backs, 1);
    // This is 0.2 s after the ignored press and 0.25 s after the last handled one. Both exceed the
    // window, so the test does not settle whether an ignored press restarts it.
    press(0.2);
    EXPECT_EQ(newer->backs, 2);
    ui->DisableInteract(this);
    // 0.3 s is well past the debounce window, so only the lock can explain the unchanged count.
    press(0.3);
    EXPECT_EQ(newer->backs, 2);  // ignored while locked
}

TEST_F(UIManagerTest, InputLockTable) {
    int a = 0, b = 0;
    struct Step {
        enum { Disable, Enable, Force } kind;
        const void* reg;
        bool lockedAfter;
    } steps[] = {
        {Step::Disable, &a, true},     {Step::Disable, &a, true}, {Step::Enable, &a, true},
        {Step::Enable, &b, true},      {Step::Enable, &a, false}, {Step::Disable, nullptr, true},
        {Step::Enable, &b, false},     {Step::Disable, &a, true}, {Step::Disable, &b, true},
        {Step::Force, nullptr, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        if (s.kind == Step::Disable) ui->DisableInteract(s.reg);
        if (s.kind == Step::Enable) ui->EnableInteract(s.reg, false);
        if (s.kind == Step::Force) ui->EnableInteract(s.reg, true);
        EXPECT_EQ(ui->CanInteract(), s.lockedAfter) << "step " << i;
        EXPECT_EQ(ui->GetComponent<CanvasGroup>()->blocksRaycasts, !s.lockedAfter) << "step " << i;
        ++i;
    }
}

TEST_F(UIManagerTest, AsyncOpenCompletesOnALaterFrameUnlessCached) {
    // With nothing cached, the open finishes on a later frame and holds the input lock until then.
    auto task = ui->OpenAsync("PopupA");
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(ui->CanInteract());  // locked while loading
    Frame();
    Frame();
    ASSERT_TRUE(task.IsDone());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_FALSE(ui->CanInteract());
    ui->Close(*task.Result());
    auto again = ui->OpenAsync("PopupA");
    EXPECT_TRUE(again.IsDone());  // cached: opened before the call returned
    // A missing template ends the task with a null result, where the synchronous Open throws. The
    // lock must be released on this path too, or the UI would stay blocked.
    auto missing = ui->OpenAsync("Nowhere");
    Frame();
    Frame();
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_FALSE(ui->CanInteract());  // the lock was given back
}

}  // namespace
