/*
 * Checks helpers for scroll views, camera fitting and skeleton animations against small scenes
 * built in code. The scroll tests share a fixture whose sizes give round numbers: content 2000
 * tall in a view of 600 leaves 1400 of travel, and a normalized position is the wanted offset from
 * the bottom divided by that. The figure tests create their own objects and compare scales, clip
 * addresses and thrown errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Extensions/AnimatorExtension.h"
#include "framework/Extensions/ScrollRectExtension.h"
#include "framework/Extensions/SpriteRendererExtension.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/ui/UIFixture.h"

namespace Oxbrace {
namespace {

using engine::Vec2;

// A vertical view 800 x 600 with content 2000 tall whose top starts at the view's top.
class ScrollFocusTest : public uitest::UIFixture {
protected:
    ScrollFocusTest() {
        engine::RectTransform& canvas = MakeCanvas();
        engine::Image& background = MakeImage("Scroll", canvas, {}, {800, 600});
        scroll = &background.gameObject().AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        content = &MakeRect("Content", Rt(background));
        // Both anchors lie on the view's top edge, so the height is the size delta alone, 2000,
        // while the width follows the view. With the pivot at the top as well, the content hangs
        // down from that edge.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll->content = content;
        Frame();
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollFocusTest, APointIsBroughtToTheMiddleOfTheViewWithinTheContentsEnds) {
    struct Case {
        float focusY;  // from the content's bottom
        float expected;
    };
    // Half the view, 300, is taken off the focus height before dividing by 1400: 1000 gives 700 /
    // 1400 = 0.5. 100 would give -200 and 1900 would give 1600, so these are held at the ends 0
    // and 1.
    const Case cases[] = {{1000, 0.5f}, {1400, 1100.0f / 1400}, {100, 0}, {1900, 1}};
    for (const Case& c : cases) {
        // The x of 5000 lies far outside the 800 wide content, to show that it has no influence
        // while horizontal scrolling is off.
        const Vec2 at = CalculateFocusedScrollPosition(*scroll, Vec2{5000, c.focusY});
        EXPECT_NEAR(at.y, c.expected, 1e-4) << c.focusY;
        EXPECT_EQ(at.x, scroll->NormalizedPosition().x) << "horizontal scrolling is off";
    }
    FocusAtPoint(*scroll, {0, 1000});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(ScrollFocusTest, AnItemIsFocusedOnItsCentre) {
    // The content's middle is 1000 above its bottom and the item sits 300 higher, so its centre is
    // at 1300 and the expected position is 1000 / 1400.
    engine::RectTransform& item =
        MakeRect("Item", *content, {0, 300}, {100, 100});  // centre 700 from the top
    FocusOnItem(*scroll, item);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), (1300.0f - 300) / 1400, 1e-3);
    // The item's place in the content does not depend on where the content has scrolled to.
    EXPECT_NEAR(CalculateFocusedScrollPosition(*scroll, item).y, (1300.0f - 300) / 1400, 1e-3);
}

TEST_F(ScrollFocusTest, AViewWithoutContentSaysSo) {
    scroll->content = nullptr;
    EXPECT_THROW(CalculateFocusedScrollPosition(*scroll, Vec2{0, 0}), std::invalid_argument);
}

class FigureExtensionsTest : public coretest::CoreFixture {};

TEST_F(FigureExtensionsTest, FitCameraStretchesAShapeOverTheWholeView) {
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    auto& background = engine::GameObject::Create("Background").AddComponent<engine::ShapeRenderer>();
    background.size = {2, 4};
    const Vec2 screen = engine::Screen::Size();
    FitCamera(background, camera);
    // An orthographic size of 5 is half the height, so the view is 10 high and 10 * screen.x /
    // screen.y wide. Dividing by the shape's own size, 2 by 4, gives the scales; each axis is
    // fitted separately, so the proportions may change.
    EXPECT_NEAR(background.transform().LocalScale().x, 10 / screen.y * screen.x / 2, 1e-4);
    EXPECT_NEAR(background.transform().LocalScale().y, 10.0f / 4, 1e-4);
    EXPECT_EQ(background.transform().LocalScale().z, 1);

    // A shape of zero width cannot be stretched to any width, so the call must throw.
    background.size = {0, 4};
    EXPECT_THROW(FitCamera(background, camera), std::invalid_argument);
}

TEST_F(FigureExtensionsTest, AnimationsAreFoundByNameWithoutRegardToCaseOrByIdentity) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->animations.resize(2);
    data->animations[0].name = "Idle";
    data->animations[1].name = "Attack";
    auto& figure = engine::GameObject::Create("figure").AddComponent<engine::SkeletonAnimation>();
    EXPECT_FALSE(ContainsAnimation(figure, "idle")) << "no data yet";
    figure.SetSkeletonData(data);

    EXPECT_TRUE(ContainsAnimation(figure, "ATTACK"));
    EXPECT_FALSE(ContainsAnimation(figure, "Die"));
    const AnimationClip* clip = nullptr;
    ASSERT_TRUE(TryGetAnimation(figure, "attack", clip));
    // The result points at the clip inside the skeleton data, not at a copy.
    EXPECT_EQ(clip, &data->animations[1]);
    EXPECT_FALSE(TryGetAnimation(figure, "Die", clip));
    // clip still held the Attack clip from the search before, so this shows that a failed search
    // resets it to null.
    EXPECT_EQ(clip, nullptr);

    EXPECT_TRUE(ContainsAnimation(figure, data->animations[0]));
    // The same name is not enough when a clip object is passed: it has to be the very object held
    // by the data.
    AnimationClip lookalike;
    lookalike.name = "Idle";
    EXPECT_FALSE(ContainsAnimation(figure, lookalike));
}

}  // namespace
}  // namespace Oxbrace
