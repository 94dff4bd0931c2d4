#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/ViewTemplates.h"
#include "tests/game/Main/MainSceneKit.h"
#include "tests/game/UI/PopupFixture.h"

namespace {

using namespace engine;
using popuptest::PopupFixture;
using Quillfen::BasePopup;

struct PathCase {
    const char* id;
    bool animator;
    float timeScale;
    double openSeconds;   // when the opened callback is due
    double closeSeconds;  // when the close is done
};

std::string CaseName(const PathCase& c) {
    return std::string(c.animator ? "animator" : "tween") + " path at time scale " +
           std::to_string(c.timeScale);
}

const PathCase PATHS[] = {
    {PopupFixture::ANIMATED, true, 1, BasePopup::ANIMATOR_OPEN_SECONDS, BasePopup::ANIMATOR_CLOSE_SECONDS},
    {PopupFixture::ANIMATED, true, 0, BasePopup::ANIMATOR_OPEN_SECONDS, BasePopup::ANIMATOR_CLOSE_SECONDS},
    {PopupFixture::SLIDING, false, 1, BasePopup::SLIDE_SECONDS, BasePopup::SLIDE_SECONDS},
    {PopupFixture::SLIDING, false, 0, BasePopup::SLIDE_SECONDS, BasePopup::SLIDE_SECONDS},
};

class BasePopupTest : public PopupFixture {
protected:
    BasePopupTest() { Quillfen::testing_main::CompleteMainScene(); }
};

// Both paths keep time by the real clock, so a paused game (time scale 0) opens and closes popups
// just as a running one does; only the tween path holds the input lock while it opens.
TEST_F(BasePopupTest, OpensAndClosesOnBothPathsWhateverTheTimeScale) {
    for (const PathCase& c : PATHS) {
        SCOPED_TRACE(CaseName(c));
        Time::SetTimeScale(c.timeScale);
        auto& popup = OpenPopup(c.id);
        int opened = 0, closed = 0;
        popup.WhenOpened([&] { ++opened; });
        popup.WhenClosed([&] { ++closed; });
        EXPECT_EQ(Locked(), !c.animator);
        Frame();
        if (c.animator)
            EXPECT_LT(CardOf(popup).LocalScale().x, 0.5f);
        else
            EXPECT_GT(CardOf(popup).AnchoredPosition().y, 1000);  // still above, sliding down

        Seconds(c.openSeconds - 0.1);
        EXPECT_EQ(opened, 0);
        Seconds(0.15);
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(Locked());
        EXPECT_TRUE(popup.IsActiveAndEnabled());
        EXPECT_NEAR(CardOf(popup).LocalScale().x, 1, 1e-3);
        EXPECT_NEAR(CardOf(popup).AnchoredPosition().y, 0, 1e-3);
        EXPECT_NEAR(popup.CanvasGroup().alpha, 1, 1e-3);  // shown whole, even when paused mid-fade

        popup.CloseSelf(false);
        EXPECT_TRUE(Locked());  // both paths lock while closing
        Seconds(c.closeSeconds - 0.1);
        EXPECT_TRUE(Shown(popup));
        EXPECT_EQ(closed, 0);
        Seconds(0.15);
        EXPECT_FALSE(Shown(popup));
        EXPECT_FALSE(popup.gameObject().ActiveSelf());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Locked());
        EXPECT_EQ(ui->CachedCount(c.id), 1u);  // kept for the next opening

        // One-shot: the cached popup opens and closes again without the earlier callbacks.
        EXPECT_EQ(&OpenPopup(c.id), &popup);
        Seconds(c.openSeconds + 0.1);
        popup.CloseSelf(false);
        Seconds(c.closeSeconds + 0.1);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(BasePopupTest, ButtonsWorkDuringTheAnimatorOpeningButNotDuringTheSlide) {
    for (bool animator : {true, false}) {
        SCOPED_TRACE(animator ? "animator path" : "tween path");
        auto& popup = OpenPopup(animator ? ANIMATED : SLIDING);
        int presses = 0;
        ButtonOf(popup).onClick.Add([&] { ++presses; });
        Seconds(0.3);  // opening still under way on both paths
        Click(Center(ButtonOf(popup)));
        EXPECT_EQ(presses, animator ? 1 : 0);
        Seconds(0.6);
        Click(Center(ButtonOf(popup)));
        EXPECT_EQ(presses, animator ? 2 : 1);
        ui->Close(popup);
    }
}

TEST_F(BasePopupTest, ASecondCloseWhileClosingDoesNothingAndTheLockStaysBalanced) {
    for (const PathCase& c : PATHS) {
        SCOPED_TRACE(CaseName(c));
        Time::SetTimeScale(c.timeScale);
        auto& popup = OpenPopup(c.id);
        Seconds(c.openSeconds + 0.1);
        int closed = 0, closedEvents = 0;
        popup.WhenClosed([&] { ++closed; });
        auto key = Oxbrace::UIManager::OnClosedView.Add(
            [&](Oxbrace::BaseUIView* v) { closedEvents += v == &popup; });
        popup.CloseSelf(false);
        Seconds(0.1);
        popup.CloseSelf(false);
        popup.CloseSelf(true);  // nor does a destroying one
        Seconds(c.closeSeconds + 0.2);
        Oxbrace::UIManager::OnClosedView.Remove(key);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(closedEvents, 1);
        EXPECT_FALSE(Locked());
        EXPECT_FALSE(popup.IsDestroyed());
        EXPECT_EQ(ui->CachedCount(c.id), 1u);
        popup.CloseSelf(false);  // closed already: nothing to do
        EXPECT_FALSE(Locked());
    }
}

TEST_F(BasePopupTest, AClosedCallbackStoredWhileTheLastOneRunsIsKept) {
    auto& popup = OpenPopup(ANIMATED);
    std::vector<std::string> calls;
    popup.WhenClosed([&] {
        calls.push_back("first");
        popup.WhenClosed([&] { calls.push_back("second"); });
    });
    Seconds(1);
    popup.CloseSelf(false);
    Seconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    OpenPopup(ANIMATED);
    Seconds(1);
    popup.CloseSelf(false);
    Seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// Cut-short animations: the lock each one took is given back, and nothing from the cut-short cycle
// turns up later.
TEST_F(BasePopupTest, ClosingDuringTheOpeningReleasesItsLockAndDropsItsOpenedCallback) {
    for (const PathCase& c : PATHS) {
        SCOPED_TRACE(CaseName(c));
        Time::SetTimeScale(c.timeScale);
        auto& popup = OpenPopup(c.id);
        int opened = 0, closed = 0;
        popup.WhenOpened([&] { ++opened; });
        popup.WhenClosed([&] { ++closed; });
        Seconds(0.2);
        popup.CloseSelf(false);
        Seconds(c.closeSeconds + 0.1);
        EXPECT_FALSE(Shown(popup));
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Locked());
        OpenPopup(c.id);
        Seconds(c.openSeconds + 0.1);
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(Locked());
        ui->Close(popup);
    }
}

TEST_F(BasePopupTest, APopupClosedByTheManagerMidAnimationLetsGoOfTheLock) {
    // A menu opening closes every popup at once, without their animations.
    Oxbrace::ViewTemplates::Register("TestMenu", [](Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create<RectTransform>("TestMenu", parent);
        go.AddComponent<Oxbrace::BaseUIView>()._uiLayer = Oxbrace::EUILayer::Menu;
        return go;
    });
    auto& sliding = OpenPopup(SLIDING);
    ASSERT_TRUE(Locked());
    Seconds(0.1);
    ui->Open("TestMenu");
    EXPECT_FALSE(Locked());  // the cut-short slide gave its lock back

    auto& animated = OpenPopup(ANIMATED);
    Seconds(1);
    int closed = 0;
    animated.WhenClosed([&] { ++closed; });
    animated.CloseSelf(false);
    ui->Open("TestMenu");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(closed, 1);  // the close it had begun is done
    EXPECT_FALSE(Shown(animated));
    Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(sliding));
    Oxbrace::ViewTemplates::Unregister("TestMenu");
}

TEST_F(BasePopupTest, CloseButtonClosesItsPopupWithTheAnimationAndTheCallback) {
    for (const PathCase& c : {PATHS[0], PATHS[2]}) {
        SCOPED_TRACE(CaseName(c));
        auto& popup = OpenPopup(c.id);
        int closed = 0;
        popup.WhenClosed([&] { ++closed; });
        Seconds(c.openSeconds + 0.1);
        Click(Center(ButtonOf(popup, "closeButton")));
        EXPECT_TRUE(Shown(popup));  // the closing animation plays first
        EXPECT_EQ(closed, 0);
        Seconds(c.closeSeconds + 0.1);
        EXPECT_FALSE(Shown(popup));
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Locked());
    }
}

}  // namespace
