/*
 * Puts a child rectangle into a state unlike its parent, stretches it and checks that it fills the
 * parent exactly. It then gives the same child an image and changes its opacity.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions/ImageExtension.h"
#include "framework/Extensions/RectTransformExtension.h"

namespace {

using namespace engine;

TEST(UIExtension, StretchFullParentFillsTheParentAndImageAlphaKeepsTheColour) {
    World world;
    GameObject& root = GameObject::Create<RectTransform>("root");
    root.AddComponent<Canvas>();
    auto& parent = static_cast<RectTransform&>(
        GameObject::Create<RectTransform>("panel", &root.transform()).transform());
    parent.SetSizeDelta({400, 300});
    GameObject& child = GameObject::Create<RectTransform>("child", &parent);
    auto& rt = static_cast<RectTransform&>(child.transform());
    // Position, size and scale all start away from the expected result, so a stretch that forgot
    // to reset one of them would show.
    rt.SetAnchoredPosition({35, -20});
    rt.SetSizeDelta({10, 10});
    rt.SetLocalScale({2, 2, 1});
    Oxbrace::StretchFullParent(rt);
    EXPECT_EQ(rt.AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(rt.AnchorMax(), (Vec2{1, 1}));
    EXPECT_EQ(rt.OffsetMin(), (Vec2{0, 0}));
    EXPECT_EQ(rt.OffsetMax(), (Vec2{0, 0}));
    EXPECT_EQ(rt.LocalScale(), (Vec3{1, 1, 1}));
    // With the anchors at the parent's corners and zero offsets, the size is the parent's own 400
    // by 300.
    EXPECT_TRUE(NearlyEqual(rt.Size(), Vec2{400, 300}));

    Image& image = child.AddComponent<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    Oxbrace::ImageExtension::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

}  // namespace
