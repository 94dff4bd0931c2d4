/*
 * Tests two components that react to a button being held: one repeats the button's click, the
 * other enlarges a target. The fixtures place a button, run a frame and then feed pointer events
 * at its centre. Game time drives the repeats, so the tests choose frame lengths and time scale,
 * while the scale tests check the result right after each pointer event.
 */
#include <string>
#include <vector>

#include "framework/UtilsComponent/HoldToScaleButton.h"
#include "framework/UtilsComponent/HoldToTriggerButton.h"
#include "tests/framework/UtilsComponent/UtilsFixture.h"

namespace utilstest {
namespace {

using Oxbrace::HoldToScaleButton;
using Oxbrace::HoldToTriggerButton;

class HoldToTriggerButtonTest : public UtilsFixture {
protected:
    HoldToTriggerButtonTest() {
        button = &MakeButton("Repeat");
        repeater = &button->gameObject().AddComponent<HoldToTriggerButton>();
        button->onClick.Add([this] { ++clicks; });
        FrameOf(1.0 / 60.0);
        at = Center(*button);
    }
    Button* button = nullptr;
    HoldToTriggerButton* repeater = nullptr;
    Vec2 at;
    int clicks = 0;
};

// Frame lengths after the press (game time at scale 1 unless said) and the clicks counted after each.
TEST_F(HoldToTriggerButtonTest, RepeatsOncePerHoldDurationOfGameTimeAtMostOnceAFrame) {
    struct Case {
        const char* name;
        float timeScale;
        bool interactable;
        std::vector<double> frames;
        std::vector<int> clicksAfter;
    };
    // The numbers fit a hold duration of 0.15 s. In the carry-over case 0.2 s gives one click and
    // leaves 0.05, then 0.05 and 0.06 more reach 0.16 and give the second; a timer restarted from
    // zero would stand at 0.11. A 0.3 s frame clicks once and keeps 0.15, which the next tiny
    // frame turns into another click.
    const std::vector<Case> cases = {
        {"short of the duration", 1, true, {0.1, 0.04}, {0, 0}},
        {"the remainder carries over", 1, true, {0.1, 0.1, 0.05, 0.06}, {0, 1, 1, 2}},
        {"one long frame clicks once", 1, true, {0.3, 0.001}, {1, 2}},
        {"frozen time never repeats", 0, true, {0.3, 0.3}, {0, 0}},
        {"pressed while not interactable", 1, false, {0.3, 0.3}, {0, 0}},
    };
    for (const Case& c : cases) {
        clicks = 0;
        button->interactable = c.interactable;
        Time::SetTimeScale(c.timeScale);
        PressAt(at);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            FrameOf(c.frames[i]);
            EXPECT_EQ(clicks, c.clicksAfter[i]) << c.name << ", frame " << i;
        }
        // Back to normal speed before the release, so the 0.3 s frame after it would expose a
        // repeat in the frozen case as well.
        Time::SetTimeScale(1);
        const int beforeRelease = clicks;
        ReleaseAt(at);
        // Releasing over the button also fires its ordinary click, on top of the repeats: the
        // long-frame case goes from 2 to 3. A button that is off adds none.
        EXPECT_EQ(clicks, beforeRelease + (c.interactable ? 1 : 0)) << c.name << ": the release click";
        FrameOf(0.3);
        EXPECT_EQ(clicks, beforeRelease + (c.interactable ? 1 : 0)) << c.name << ": nothing after release";
        button->interactable = true;
    }
}

TEST_F(HoldToTriggerButtonTest, AButtonTurnedOffMidHoldStopsRepeating) {
    PressAt(at);
    FrameOf(0.2);
    ASSERT_EQ(clicks, 1);
    button->interactable = false;
    // Long enough for another repeat if the hold still counted.
    FrameOf(0.3);
    EXPECT_EQ(clicks, 1);
}

class HoldToScaleButtonTest : public UtilsFixture {
protected:
    void Make(bool interactable) {
        button = &MakeButton("Grow");
        button->interactable = interactable;
        grower = &button->gameObject().AddComponent<HoldToScaleButton>();
        FrameOf(1.0 / 60.0);
        at = Center(*button);
    }
    Vec3 Scale() const { return button->transform().LocalScale(); }

    Button* button = nullptr;
    HoldToScaleButton* grower = nullptr;
    Vec2 at;
    const Vec2 outside{20, 20};
};

TEST_F(HoldToScaleButtonTest, GrowsWhileHeldOverItAndShrinksWhenThePointerLeaves) {
    Make(true);
    PressAt(at);
    EXPECT_EQ(Scale(), Vec3(1.2f, 1.2f, 1.2f));
    MoveTo(outside);
    EXPECT_EQ(Scale(), Vec3::One());
    MoveTo(at);
    EXPECT_EQ(Scale(), Vec3(1.2f, 1.2f, 1.2f));
    ReleaseAt(at);
    EXPECT_EQ(Scale(), Vec3::One());
    EXPECT_FALSE(grower->IsHeld());
}

TEST_F(HoldToScaleButtonTest, APressOnAButtonThatIsOffChangesNothing) {
    Make(false);
    PressAt(at);
    // Leaving and coming back with the pointer still down must not turn the refused press into a
    // hold.
    MoveTo(outside);
    MoveTo(at);
    EXPECT_EQ(Scale(), Vec3::One());
    EXPECT_FALSE(grower->IsHeld());
}

TEST_F(HoldToScaleButtonTest, ScalesAnotherTargetAndRestoresItWhenDisabled) {
    canvas = &MakeCanvas();
    RectTransform& icon = MakeRect("Icon", *canvas);
    // A start scale other than one shows two things: the held scale is set outright to 1.2, not
    // multiplied to 2.4, and disabling brings back the icon's own scale.
    icon.SetLocalScale({2, 2, 1});
    button = &MakeButton("Grow");
    // Kept inactive while the target is assigned, so the component wakes with it already in place.
    button->gameObject().SetActive(false);
    grower = &button->gameObject().AddComponent<HoldToScaleButton>();
    grower->_scaleTarget = &icon;
    button->gameObject().SetActive(true);
    FrameOf(1.0 / 60.0);

    PressAt(Center(*button));
    EXPECT_EQ(icon.LocalScale(), Vec3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(button->transform().LocalScale(), Vec3::One());
    // The pointer is still down here, so the restore comes from disabling, not from a release.
    grower->SetEnabled(false);
    EXPECT_EQ(icon.LocalScale(), Vec3(2, 2, 1));
}

}  // namespace
}  // namespace utilstest
