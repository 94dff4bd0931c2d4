/*
 * Runs tweens on rect, canvas group, image and label properties and checks what they leave behind.
 * The tests build elements with MakeRect, start tweens that run side by side, and let the base
 * fixture step the frames. The checks cover which clock a tween follows, whether tweens on one
 * element disturb each other, the text shown between start and end, and what happens when the
 * target is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

class UITweenFixture : public TweenFixture {
protected:
    // The downcast holds because Create is given RectTransform as the transform type; an object
    // made with a plain Transform must not go through it.
    RectTransform& MakeRect(const std::string& name, Transform* parent = nullptr) {
        return static_cast<RectTransform&>(GameObject::Create<RectTransform>(name, parent).transform());
    }
};

// The popup slide and fade: the panel comes down from (0, 1920) on real time while the group
// fades in on game time; with the battle paused only the slide moves.
TEST_F(UITweenFixture, PopupSlideOnRealTimeAndFadeOnGameTime) {
    RectTransform& view = MakeRect("Popup");
    RectTransform& panel = MakeRect("Panel", &view);
    auto& group = view.gameObject().AddComponent<CanvasGroup>();
    Time::SetTimeScale(0);
    group.alpha = 0;
    panel.SetAnchoredPosition({0, 1920});
    bool opened = false;
    UITweens::DOFade(group, 1, 0.5f).SetEase(EEase::OutCubic);
    UITweens::DOAnchorPos(panel, {0, 0}, 0.5f).SetEase(EEase::OutCubic).SetUpdate(true).OnComplete([&] {
        opened = true;
    });
    // At about 1/60 s a frame, 0.5 s takes 30 frames; the extra one keeps rounding from leaving
    // the tween just short of its end.
    Step(31);
    EXPECT_TRUE(opened);
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(group.alpha, 0);
    Time::SetTimeScale(1);
    Step(31);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(UITweenFixture, PerAxisAnchorMovesSizeFillAndGraphicFades) {
    RectTransform& marker = MakeRect("Marker");
    marker.SetAnchoredPosition({10, 20});
    auto& fill = MakeRect("Fill").gameObject().AddComponent<Image>();
    fill.type = Image::EType::Filled;
    fill.SetFillAmount(0.2f);
    auto& label = MakeRect("Title").gameObject().AddComponent<Label>();
    UITweens::DOAnchorPosX(marker, 50, 0.25f);
    UITweens::DOAnchorPosY(marker, -20, 0.25f);  // both axes at once, each leaving the other alone
    UITweens::DOSizeDelta(marker, {300, 40}, 0.25f);
    UITweens::DOFillAmount(fill, 0.8f, 0.25f).SetEase(EEase::Linear);
    UITweens::DOFade(label, 0, 0.25f);
    UITweens::DOColor(fill, Color::Red(), 0.25f);
    // Eight frames are about 0.133 s of 0.25 s, so the linear fill should be near 0.2 + 0.6 *
    // 0.533 = 0.52.
    Step(8);
    EXPECT_NEAR(fill.FillAmount(), 0.2f + 0.6f * static_cast<float>(scaled / 0.25), 1e-4f);
    Step(10);
    EXPECT_EQ(marker.AnchoredPosition(), (Vec2{50, -20}));
    EXPECT_EQ(marker.SizeDelta(), (Vec2{300, 40}));
    EXPECT_EQ(fill.FillAmount(), 0.8f);
    EXPECT_EQ(label.color.a, 0);
    EXPECT_EQ(fill.color, Color::Red());
}

// The loading label: written over letter by letter, the old letters showing until replaced,
// colour tags carried whole, and back to the old text at every restart.
TEST_F(UITweenFixture, TextIsWrittenOverLetterByLetter) {
    auto& label = MakeRect("Loading").gameObject().AddComponent<Label>();
    label.text = "Loading";
    std::vector<std::string> seen;
    UITweens::DOText(label, "<color=#FF0000>LOAD</color>ING...", 1.0f)
        .SetEase(EEase::Linear)
        .SetLoops(2, ELoopType::Restart)
        .OnUpdate([&] {
            // A letter stays for about six frames, so only changes are recorded; that makes the
            // index in seen equal the number of letters written.
            if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
        });
    StepUntil(2.1);
    // The ten visible letters give eleven states, 0 to 10, and the restart adds the twelfth; the
    // assertion guards the indexing below.
    ASSERT_GE(seen.size(), 12u);
    EXPECT_EQ(seen[0], "<color=#FF0000></color>Loading");
    EXPECT_EQ(seen[2], "<color=#FF0000>LO</color>ading");
    EXPECT_EQ(seen[5], "<color=#FF0000>LOAD</color>Ing");
    EXPECT_EQ(seen[10], "<color=#FF0000>LOAD</color>ING...");
    EXPECT_EQ(seen[11], "<color=#FF0000></color>Loading");  // the second pass starts over
    EXPECT_EQ(label.text, "<color=#FF0000>LOAD</color>ING...");
}

TEST_F(UITweenFixture, UITweenDiesWithItsElement) {
    RectTransform& rect = MakeRect("Gone");
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    TweenHandle fade = UITweens::DOFade(group, 0, 1);
    TweenHandle move = UITweens::DOAnchorPos(rect, {100, 0}, 1);
    Step(5);
    // Only the group component goes here, so the fade must end while the move, whose rect still
    // exists, carries on.
    GameObject::Destroy(group);
    Step(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    GameObject::Destroy(rect.gameObject());
    Step(2);
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
}  // namespace tweentest
