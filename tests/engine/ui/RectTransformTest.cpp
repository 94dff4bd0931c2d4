/*
 * Checks how anchors, pivot, size and scale become screen rectangles, and that the plain transform
 * agrees with the layout. Two coordinate systems meet here: ScreenRect() measures pixels with y
 * down, Position() gives pixels with y up, so comparisons subtract y from the screen height. Sizes
 * and anchored positions are in canvas units, which are half a pixel at the default test screen.
 * The later tests change the window, the parent or the position and check what must stay put.
 */
#include "tests/engine/ui/UIFixture.h"

#include <cmath>

namespace uitest {
namespace {

class RectTransformTest : public UIFixture {
protected:
    RectTransformTest() {
        canvas = &MakeCanvas();
        // 600 x 400 units, its centre 100 right of and 200 below the canvas centre:
        // on screen x 170..470, y 585..785.
        panel = &MakeRect("Panel", *canvas, {100, -200}, {600, 400});
    }
    RectTransform* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, ScreenRectsFollowAnchorsPivotsSizesAndScaleUnderAScaledCanvas) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        Rect expected;
    } cases[] = {
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {175, 750, 50, 25}},
        {"stretched with a 20-unit margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         1,
         {180, 595, 280, 180}},
        {"top-right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, 1, {415, 590, 50, 50}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, 1, {170, 585, 300, 40}},
        {"scaled twice", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 2, {270, 660, 100, 50}},
        {"pivot at its top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 100},
         1,
         {320, 685, 50, 50}},
    };
    ExpectRectNear(panel->ScreenRect(), {170, 585, 300, 200}, "panel");
    // The first case by hand: the pivot is 10 right of and 20 above the panel's lower-left corner
    // (170, 785), thus at (175, 775) in pixels. A size of 50 x 25 then puts the top edge at 750.
    for (const Case& c : cases) {
        RectTransform& child = Rt(GameObject::Create<RectTransform>(c.name, panel));
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.size);
        child.SetAnchoredPosition(c.position);
        child.SetLocalScale({c.scale, c.scale, 1});
        ExpectRectNear(child.ScreenRect(), c.expected, c.name);
        // The plain transform agrees: Position() is the pivot in UI world space (screen pixels, y up).
        Rect r = c.expected;
        // The pivot's y counts from the bottom of the rectangle while screen y counts from the
        // top, hence 1 - pivot.y. For the first case this gives (175, 775), so Position() has y
        // 1170 - 775 = 395.
        Vec2 pivotOnScreen{r.x + c.pivot.x * r.width, r.y + (1 - c.pivot.y) * r.height};
        EXPECT_TRUE(NearlyEqual(child.Position().XY(), {pivotOnScreen.x, SCREEN.y - pivotOnScreen.y}, 0.01f))
            << c.name;
    }
}

// Expand takes the smaller of width / 1080 and height / 1920, Shrink the larger. For 540 x 1170
// these ratios are 0.5 and about 0.609; the match mode is expected at their geometric mean, about
// 0.552.
TEST_F(RectTransformTest, ScalerKeepsThePortraitReferenceWholeOnEveryWindowShape) {
    struct Case {
        Vec2 screen;
        CanvasScaler::EScreenMatchMode mode;
        float expected;
    } cases[] = {
        {{1080, 1920}, CanvasScaler::EScreenMatchMode::Expand, 1},
        {{540, 1170}, CanvasScaler::EScreenMatchMode::Expand, 0.5f},
        {{1280, 720}, CanvasScaler::EScreenMatchMode::Expand, 0.375f},
        {{540, 1170}, CanvasScaler::EScreenMatchMode::Shrink, 1170.0f / 1920},
        {{540, 1170}, CanvasScaler::EScreenMatchMode::MatchWidthOrHeight, std::sqrt(0.5f * 1170.0f / 1920)},
    };
    auto& scaler = *canvas->gameObject().GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
        if (c.mode == CanvasScaler::EScreenMatchMode::Expand) {
            // Under Expand the canvas may grow past the reference but not shrink below it: 1280 x
            // 720 at 0.375 gives about 3413 x 1920 units. The 0.01 takes up float rounding.
            Vec2 canvasSize = c.screen / c.expected;
            EXPECT_GE(canvasSize.x + 0.01f, 1080.0f);
            EXPECT_GE(canvasSize.y + 0.01f, 1920.0f);
        }
    }
}

TEST_F(RectTransformTest, CanvasFollowsAResizedWindowAndStretchedChildrenFollowIt) {
    RectTransform& full = MakeRect("Full", *canvas);
    full.StretchToParent();
    PlatformEvent resize;
    resize.kind = PlatformEvent::Kind::Resized;
    resize.width = 1280;
    resize.height = 720;
    // The event is only queued here; the next frame takes it in and lays the canvas out again.
    platform.Push(resize);
    Frame();
    EXPECT_NEAR(canvas->gameObject().GetComponent<Canvas>()->ScaleFactor(), 0.375f, 1e-5f);
    ExpectRectNear(full.ScreenRect(), {0, 0, 1280, 720}, "stretched child");
    // The new scale applies to the offset as well as the size: 100 and 200 units become 37.5 and
    // 75 pixels, 600 x 400 units become 225 x 150.
    ExpectRectNear(panel->ScreenRect(), {640 + 37.5f - 112.5f, 360 + 75 - 75, 225, 150}, "centred panel");
}

TEST_F(RectTransformTest, AnchoredPositionSurvivesParentResizesAndAbsorbsDirectMoves) {
    RectTransform& child = MakeRect("Child", *panel);
    child.SetAnchors({0, 0}, {1, 0});
    child.SetPivot({0.5f, 0});
    child.SetSizeDelta({-20, 60});
    child.SetAnchoredPosition({0, 10});

    panel->SetSizeDelta({800, 400});
    EXPECT_EQ(child.AnchoredPosition(), (Vec2{0, 10}));
    // The width is the parent's width plus the size delta: 800 - 20 = 780 units, or 390 pixels.
    EXPECT_NEAR(child.ScreenRect().width, 390, 0.01f);
    // The plain transform was brought along, not left where the old size put it.
    EXPECT_TRUE(NearlyEqual(child.Position().XY(), child.LayoutToWorld().Apply({0, 0}), 0.01f));

    Vec3 at = child.Position();
    // A move of the plain transform is turned back into layout terms: (0, 10) plus (100, 50) gives
    // the anchored position (100, 60).
    child.SetPosition(at + Vec3{50, 25, 0});  // 100 x 50 canvas units at a scale of 0.5
    EXPECT_TRUE(NearlyEqual(child.AnchoredPosition(), {100, 60}, 0.01f));
    child.SetSizeDelta({-20, 80});  // a later layout change keeps the move
    EXPECT_TRUE(NearlyEqual(child.AnchoredPosition(), {100, 60}, 0.01f));
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceAndNewChildrenStartAtTheirAnchors) {
    RectTransform& child = MakeRect("Child", *panel, {40, 30}, {100, 100});
    Rect before = child.ScreenRect();
    // The anchors now refer to the canvas instead of the panel, so the anchored position has to
    // change for the rectangle to stay.
    child.SetParent(canvas);
    ExpectRectNear(child.ScreenRect(), before, "kept its place under the canvas");

    // Under a parent whose pivot is its lower-left corner, a new child made without any setter still
    // sits at the centre of the parent, where its anchors put it.
    RectTransform& corner = MakeRect("Corner", *canvas, {0, 0}, {400, 400});
    corner.SetPivot({0, 0});
    RectTransform& inner = Rt(GameObject::Create<RectTransform>("Inner", &corner));
    // Read after SetPivot, which shifts the rectangle so that its lower-left corner sits at the
    // canvas centre. The parent's centre is then (370, 485); a child at local position zero would
    // sit on the pivot, (270, 585), instead.
    Rect c = corner.ScreenRect();
    ExpectRectNear(inner.ScreenRect(), Rect::FromCenter(c.Center(), {50, 50}), "new child");
    Frame();  // the frame's layout pass brings the plain transform along too
    EXPECT_TRUE(NearlyEqual(inner.Position().XY(), {c.Center().x, SCREEN.y - c.Center().y}, 0.01f));
}

}  // namespace
}  // namespace uitest
