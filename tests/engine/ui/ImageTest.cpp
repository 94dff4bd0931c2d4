/*
 * Sets up one filled image on a canvas, renders a frame through the headless backend and compares
 * the recorded draw calls with pixel rectangles worked out by hand. Each test changes the image's
 * plain fields and then calls Calls(), which renders anew, so an expectation describes the state
 * just before that call. The canvas scale is 0.5 and screen y runs downward, so 400 x 200 units
 * become 200 x 100 pixels and a bottom edge has the larger y. Polygons are compared through their
 * bounds, with extra point checks where bounds alone cannot tell two shapes apart.
 */
#include "tests/engine/ui/UIFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/render/DrawCall.h"

namespace uitest {
namespace {

// Grows a zero-size rectangle from the first point over the rest. The list must not be empty,
// because points[0] is read before the loop.
Rect Bounds(std::span<const Vec2> points) {
    Rect r{points[0].x, points[0].y, 0, 0};
    for (Vec2 p : points) r = r.Union({p.x, p.y, 0, 0});
    return r;
}

// A 400 x 200 unit image at the screen's centre: 200 x 100 pixels from (170, 535).
class ImageTest : public UIFixture {
protected:
    ImageTest() {
        canvas = &MakeCanvas();
        image = &MakeImage("Fill", *canvas, {}, {400, 200});
        image->type = Image::EType::Filled;
    }
    // Runs a whole frame first, so field changes made since the last call show up in the returned
    // list.
    std::vector<DrawCall> Calls() {
        Frame();
        auto frame = Backend().LastFrame();
        return {frame.begin(), frame.end()};
    }
    RectTransform* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountCutsTheImageFromItsOrigin) {
    using M = Image::EFillMethod;
    using K = DrawCall::EKind;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        K kind;
        Rect expected;  // the rectangle, or the bounds of the polygon
    } cases[] = {
        {"a quarter from the left",
         M::Horizontal,
         Image::ORIGIN_LEFT,
         true,
         0.25f,
         K::FillRect,
         {170, 535, 50, 100}},
        {"a quarter from the right",
         M::Horizontal,
         Image::ORIGIN_RIGHT,
         true,
         0.25f,
         K::FillRect,
         {320, 535, 50, 100}},
        {"a quarter from the bottom",
         M::Vertical,
         Image::ORIGIN_BOTTOM,
         true,
         0.25f,
         K::FillRect,
         {170, 610, 200, 25}},
        {"a quarter from the top",
         M::Vertical,
         Image::ORIGIN_TOP,
         true,
         0.25f,
         K::FillRect,
         {170, 535, 200, 25}},
        {"past full is full",
         M::Horizontal,
         Image::ORIGIN_LEFT,
         true,
         1.7f,
         K::FillRect,
         {170, 535, 200, 100}},
        {"a quarter turn from the top, clockwise",
         M::Radial360,
         Image::RADIAL_TOP,
         true,
         0.25f,
         K::FillPolygon,
         {270, 535, 100, 50}},
        {"half a turn from the bottom, anticlockwise",
         M::Radial360,
         Image::RADIAL_BOTTOM,
         false,
         0.5f,
         K::FillPolygon,
         {270, 535, 100, 100}},
        {"three quarters from the left, clockwise",
         M::Radial360,
         Image::RADIAL_LEFT,
         true,
         0.75f,
         K::FillPolygon,
         {170, 535, 200, 100}},
    };
    // The cases share one image, so each sets method, origin, direction and amount again. A
    // quarter from the right keeps 200 * 0.25 = 50 pixels and starts at 170 + 200 - 50 = 320; a
    // quarter from the bottom starts at 535 + 100 - 25 = 610.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        auto calls = Calls();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].kind, c.kind) << c.name;
        // A rectangle call is compared by its own rect, a polygon by the box around its points.
        ExpectRectNear(c.kind == K::FillRect ? calls[0].rect : Bounds(calls[0].points), c.expected, c.name);
    }

    // Three quarters from the left, clockwise, leaves out the bottom-left quarter: no point lies there.
    auto last = Calls();
    // The bounds of this shape equal those of the full image, so they cannot show which quarter is
    // missing. The 0.1 pixel slack around the centre (270, 585) allows points lying on the two cut
    // edges.
    for (Vec2 p : last[0].points) EXPECT_FALSE(p.x < 269.9f && p.y > 585.1f) << p.x << "," << p.y;
}

TEST_F(ImageTest, EmptyOrInvalidFillsDrawNothingAndShapedFillsClipTheirOutline) {
    // NaN fails every ordered comparison, so a plain clamp would hand it through; it has to read
    // back as 0 like the negative amount.
    for (float amount : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        image->SetFillAmount(amount);
        EXPECT_EQ(image->FillAmount(), 0);
        EXPECT_TRUE(Calls().empty()) << amount;
    }
    // A rounded outline cannot be shortened like a plain rectangle without losing its corners, so
    // the expected calls clip it: set the clip, draw the full outline, clear the clip. Half of 200
    // pixels gives a clip 100 wide, starting at the left edge.
    image->sprite = Sprite::Rounded(40);
    image->SetFillAmount(0.5f);
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, DrawCall::EKind::SetClip);
    ExpectRectNear(calls[0].rect, {170, 535, 100, 100}, "clip to the filled half");
    EXPECT_EQ(calls[1].kind, DrawCall::EKind::FillPolygon);
    ExpectRectNear(Bounds(calls[1].points), {170, 535, 200, 100}, "the whole rounded outline");
    EXPECT_EQ(calls[2].kind, DrawCall::EKind::ClearClip);
}

TEST_F(ImageTest, SpritesDrawTheirShapeInTheirOwnColourTimesTheImageColour) {
    image->type = Image::EType::Simple;
    image->color = Color{1, 1, 1, 0.5f};
    image->sprite = Sprite::Circle(Color::Red());
    // 200 units are 100 pixels at scale 0.5, hence the radius of 50 below.
    Rt(*image).SetSizeDelta({200, 200});
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, DrawCall::EKind::FillCircle);
    EXPECT_FLOAT_EQ(calls[0].radius, 50);
    EXPECT_EQ(calls[0].color, Color::Red().WithAlpha(0.5f));

    image->sprite = Sprite::Shape("star");
    calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, DrawCall::EKind::FillPolygon);
    EXPECT_TRUE(NearlyEqual(calls[0].points[0], {270, 585}, 0.05f));  // fanned from the centre

    // The native size arrives in SizeDelta as canvas units, so 64 x 32 is not halved by the canvas
    // scale.
    image->sprite.nativeSize = {64, 32};
    image->SetNativeSize();
    EXPECT_EQ(Rt(*image).SizeDelta(), (Vec2{64, 32}));
}

// A needle turns with its parent: the drawn outline is the image's own rectangle turned, not the
// upright box around it.
TEST_F(ImageTest, ATurnedImageDrawsItsOwnShapeTurned) {
    image->type = Image::EType::Simple;
    RectTransform& dial = MakeRect("Dial", *canvas);
    image->transform().SetParent(&dial, false);
    Rt(*image).SetSizeDelta({40, 400});        // 20 x 200 pixels, upright
    Rt(*image).SetAnchoredPosition({0, 200});  // its middle 100 pixels above the dial's centre
    struct Case {
        float degrees;  // counter-clockwise, as the z turn goes
        Vec2 tip;       // where the far end's middle lands on the screen
    } cases[] = {{0, {270, 385}}, {90, {70, 585}}, {-45, {270 + 141.42f, 585 - 141.42f}}};
    // The needle reaches from the dial's centre (270, 585) to 200 pixels away. At -45 degrees its
    // tip is 200 * 0.7071 = 141.42 pixels to the right and as many up, which means a smaller y.
    for (const Case& c : cases) {
        dial.SetLocalRotationZ(c.degrees);
        auto calls = Calls();
        ASSERT_EQ(calls.size(), 1u) << c.degrees;
        // Upright it is a plain rectangle; turned, a polygon whose corners (after the fan's centre) are
        // the turned rectangle's. Its far end is the middle of the two corners furthest from the dial.
        std::vector<Vec2> corners;
        if (calls[0].kind == DrawCall::EKind::FillRect) {
            const Rect& r = calls[0].rect;
            corners = {r.Min(), {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        } else {
            ASSERT_EQ(calls[0].kind, DrawCall::EKind::FillPolygon) << c.degrees;
            // Leaves out the leading centre point and the trailing point after the four corners;
            // the size check below then holds the outline to exactly four.
            corners.assign(calls[0].points.begin() + 1, calls[0].points.end() - 1);
        }
        ASSERT_EQ(corners.size(), 4u);
        // Farthest first: the tip's corners are about 200.2 pixels from the dial's centre, the
        // others 10. The two tip corners tie, so their order is open, but neither their midpoint
        // nor their distance depends on it.
        std::sort(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) {
            return (a - Vec2{270, 585}).SqrLength() > (b - Vec2{270, 585}).SqrLength();
        });
        EXPECT_TRUE(NearlyEqual((corners[0] + corners[1]) / 2, c.tip, 0.5f))
            << c.degrees << ": " << corners[0].x << "," << corners[0].y;
        EXPECT_NEAR((corners[0] - corners[1]).Length(), 20, 0.5f)
            << c.degrees << ": the needle keeps its width";
    }
}

}  // namespace
}  // namespace uitest
