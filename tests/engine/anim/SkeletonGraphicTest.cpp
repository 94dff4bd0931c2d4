#include "engine/anim/SkeletonGraphic.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonDataLoader.h"
#include "engine/render/DrawCall.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// The sample figure standing on the pivot of a 300 x 300 unit box, at the bottom centre of the box and
// the centre of the 540 x 1170 screen; the canvas is scaled by 0.5, so one figure unit is 100 canvas
// units, 50 pixels.
class SkeletonGraphicTest : public UIFixture {
protected:
    SkeletonGraphicTest() {
        RectTransform& canvas = MakeCanvas();
        panel = &MakeRect("Panel", canvas, {}, {600, 600});
        RectTransform& box = MakeRect("Unit", *panel, {}, {300, 300});
        box.SetPivot({0.5f, 0});
        figure = &box.gameObject().AddComponent<SkeletonGraphic>();
        figure->startingAnimation = "Idle";
        figure->SetSkeletonData(SkeletonDataLoader::Load("looks/sample_figure.json"));
    }

    // The screen box of everything drawn in the last frame; nothing when nothing was drawn.
    std::optional<Rect> Drawn() {
        Frame();
        std::optional<Rect> box;
        auto add = [&](Rect r) { box = box ? box->Union(r) : r; };
        for (const DrawCall& c : Backend().LastFrame()) {
            alphas.push_back(c.color.a);
            if (c.kind == DrawCall::EKind::FillCircle)
                add(Rect::FromCenter(c.points[0], {2 * c.radius, 2 * c.radius}));
            else
                for (Vec2 p : c.points) add({p.x, p.y, 0, 0});
        }
        return box;
    }

    RectTransform* panel = nullptr;
    SkeletonGraphic* figure = nullptr;
    std::vector<float> alphas;
};

TEST_F(SkeletonGraphicTest, StandsOnItsPivotAndScalesWithItsPanel) {
    std::optional<Rect> normal = Drawn();
    ASSERT_TRUE(normal.has_value());
    EXPECT_NEAR(normal->Center().x, 270, 12);
    EXPECT_NEAR(normal->y + normal->height, 585 + 0.07f * 50, 1);  // the shadow reaches just below the feet
    EXPECT_NEAR(normal->height, 73, 4);

    panel->SetLocalScale({2, 2, 1});  // a popup scaling in
    std::optional<Rect> big = Drawn();
    ASSERT_TRUE(big.has_value());
    EXPECT_NEAR(big->height, 2 * normal->height, 3);

    panel->SetLocalScale({1, 1, 1});
    alphas.clear();
    panel->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Drawn();
    ASSERT_FALSE(alphas.empty());
    for (float a : alphas) EXPECT_LE(a, 0.5f);
}

TEST_F(SkeletonGraphicTest, PlaysOnGameTimeAndSwitchesLooks) {
    std::vector<std::string> events;
    figure->GetAnimationState().onEvent.Add([&](const std::string& e) { events.push_back(e); });
    Frame();
    figure->GetAnimationState().SetAnimation("Attack", false);
    Frames(90);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit"}));

    // A popup re-used for another unit: the new look replaces the figure at once.
    auto dot = SkeletonDataLoader::Parse(R"({ "parts": [ { "name": "dot", "shape": "circle", "size": 0.5 } ],
        "animations": { "Idle": { "duration": 1, "loop": true } } })",
                                         "dot");
    figure->SetSkeletonData(dot);
    EXPECT_EQ(figure->GetAnimationState().CurrentAnimationName(), "Idle");
    Frame();
    EXPECT_EQ(Backend().LastFrame().size(), 1u);
}

}  // namespace
}  // namespace uitest
