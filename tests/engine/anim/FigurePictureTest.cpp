#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/anim/FigurePicture.h"
#include "engine/anim/SkeletonDataLoader.h"
#include "engine/render/HeadlessRenderBackend.h"

namespace {

using engine::Rect;

// The box of every point the frame's shapes reach.
std::optional<Rect> DrawnBox(const engine::HeadlessRenderBackend& screen) {
    std::optional<Rect> box;
    for (const engine::DrawCall& call : screen.LastFrame()) {
        for (engine::Vec2 p : call.points) {
            const float r = call.kind == engine::DrawCall::EKind::FillCircle ? call.radius : 0;
            const Rect at{p.x - r, p.y - r, 2 * r, 2 * r};
            box = box ? box->Union(at) : at;
        }
    }
    return box;
}

// A figure fills its picture's rectangle as far as its proportions allow, in the middle, and never
// past it: in a tall frame and in a wide one alike; an image's black draws its silhouette.
TEST(FigurePictureTest, TheFigureFitsItsRectangleInTheMiddleKeepingItsProportions) {
    const engine::FigurePicture picture(engine::SkeletonDataLoader::Load("looks/Units/K1.json"));
    ASSERT_GT(picture.Bounds().height, 0);
    const float aspect = picture.Bounds().width / picture.Bounds().height;
    for (const Rect frame : {Rect{10, 20, 60, 200}, Rect{300, 40, 400, 90}}) {
        engine::HeadlessRenderBackend screen;
        screen.BeginFrame(engine::Color::Black());
        picture.Draw(screen, frame, engine::Color::Black());
        screen.EndFrame();
        const auto box = DrawnBox(screen);
        ASSERT_TRUE(box.has_value());
        EXPECT_GE(box->x, frame.x - 1);
        EXPECT_GE(box->y, frame.y - 1);
        EXPECT_LE(box->x + box->width, frame.x + frame.width + 1);
        EXPECT_LE(box->y + box->height, frame.y + frame.height + 1);
        EXPECT_NEAR(box->Center().x, frame.Center().x, 2);
        EXPECT_NEAR(box->Center().y, frame.Center().y, 2);
        const float fits = std::min(frame.width, frame.height * aspect);
        EXPECT_NEAR(box->width, engine::FigurePicture::FILL * fits, 0.06f * fits);
        for (const engine::DrawCall& call : screen.LastFrame()) {
            EXPECT_EQ(call.color.r + call.color.g + call.color.b, 0) << "not a silhouette";
        }
    }
}

}  // namespace
