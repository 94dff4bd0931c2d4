/*
 * Applies each size or inset setter to a fresh 100 by 100 rectangle and compares its size and both
 * corner offsets. Checking all three values shows that a setter moves its own edge and leaves the
 * others in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/Extensions/RectTransformExtension.h"
#include "tests/engine/ui/UIFixture.h"

namespace Oxbrace {
namespace {

using engine::Vec2;

class LayoutExtensionsTest : public uitest::UIFixture {};

TEST_F(LayoutExtensionsTest, SizeAndInsetSettersChangeOnlyTheirOwnValue) {
    struct Case {
        const char* what;
        std::function<void(engine::RectTransform&)> set;
        Vec2 sizeDelta, offsetMin,
            offsetMax;  // after starting from size (100, 100) at offsets (-50, -50)-(50, 50)
    };
    // The ratio is height over width: 200 wide at 0.5 gives 100 high, and 300 high at 1.5 gives
    // 200 wide. Insets point inward, so a right inset of 10 stores -10 in offsetMax and the width
    // becomes -10 - (-50) = 40.
    const std::vector<Case> cases = {
        {"by width", [](auto& rt) { SetSizeByWidth(rt, 200, 0.5f); }, {200, 100}, {-100, -50}, {100, 50}},
        {"by height", [](auto& rt) { SetSizeByHeight(rt, 300, 1.5f); }, {200, 300}, {-100, -150}, {100, 150}},
        {"left", [](auto& rt) { SetLeft(rt, 10); }, {40, 100}, {10, -50}, {50, 50}},
        {"right", [](auto& rt) { SetRight(rt, 10); }, {40, 100}, {-50, -50}, {-10, 50}},
        {"top", [](auto& rt) { SetTop(rt, 10); }, {100, 40}, {-50, -50}, {50, -10}},
        {"bottom", [](auto& rt) { SetBottom(rt, 10); }, {100, 40}, {-50, 10}, {50, 50}},
    };
    engine::RectTransform& canvas = MakeCanvas();
    for (const Case& c : cases) {
        engine::RectTransform& rt = MakeRect(c.what, canvas);
        c.set(rt);
        EXPECT_TRUE(engine::NearlyEqual(rt.SizeDelta(), c.sizeDelta)) << c.what;
        EXPECT_TRUE(engine::NearlyEqual(rt.OffsetMin(), c.offsetMin)) << c.what;
        EXPECT_TRUE(engine::NearlyEqual(rt.OffsetMax(), c.offsetMax)) << c.what;
    }
}

}  // namespace
}  // namespace Oxbrace
