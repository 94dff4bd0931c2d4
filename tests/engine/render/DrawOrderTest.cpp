/*
 * Checks that shapes are drawn by sorting layer, then by order within the layer, then by order of
 * enabling. The test makes forty renderers, changes a few at random before each frame, renders
 * into a recording backend and compares two lists. One is read back from the recorded polygons,
 * the other is sorted afresh from the renderers' present state, so an order kept from an earlier
 * frame has to follow the changes. The layer table is static, which is why the fixture empties it
 * again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::Color;
using engine::DrawCall;
using engine::ShapeRenderer;
using engine::SortingLayers;

class DrawOrderTest : public coretest::CoreFixture {
protected:
    DrawOrderTest() {
        SortingLayers::Define({"Background", "Default", "Unit", "Effect"});
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    }
    ~DrawOrderTest() override { SortingLayers::Define({}); }

    // The renderers in the order the last frame drew them, told apart by their colours.
    std::vector<const ShapeRenderer*> Drawn() const {
        std::vector<const ShapeRenderer*> out;
        // Disabled renderers are searched too, so one that is wrongly drawn turns up as an extra
        // entry and fails the comparison.
        for (const DrawCall& call : backend.LastFrame())
            for (const ShapeRenderer* r : renderers)
                if (call.kind == DrawCall::EKind::FillPolygon && call.color == r->color) out.push_back(r);
        return out;
    }
    // The order the rules give, worked out the plain way: the layer's rank by name, the order in the
    // layer, then the order of enabling.
    std::vector<const ShapeRenderer*> Expected() const {
        std::vector<const ShapeRenderer*> out;
        for (const ShapeRenderer* r : renderers)
            if (r->IsActiveAndEnabled()) out.push_back(r);
        auto place = [](const ShapeRenderer* r) {
            const std::string& layer = r->sortingLayerName;
            return std::tuple(SortingLayers::Rank(layer), r->sortingOrder, r->EnableSequence());
        };
        // std::sort is not stable, so renderers with equal layer and order rely on EnableSequence
        // to settle their place.
        std::sort(out.begin(), out.end(),
                  [&place](const ShapeRenderer* a, const ShapeRenderer* b) { return place(a) < place(b); });
        return out;
    }

    engine::HeadlessRenderBackend backend;
    std::vector<ShapeRenderer*> renderers;
};

// Renderers come and go, change layer and order, and the layers are redefined, frame after frame: each
// frame draws them in exactly the order the rules give.
TEST_F(DrawOrderTest, EveryFrameDrawsByLayerThenOrderThenEnabling) {
    engine::Random::InitState(77);
    const char* layers[] = {"Background", "Default", "Unit", "Effect", "NoSuchLayer"};
    auto anyLayer = [&] { return layers[engine::Random::Range(0, 5)]; };
    for (int i = 0; i < 40; ++i) {
        auto& r = engine::GameObject::Create("r" + std::to_string(i)).AddComponent<ShapeRenderer>();
        // Forty different reds, 1/64 to 40/64, which a float holds exactly. Drawn() tells
        // renderers apart by colour equality, so a shared colour would list two renderers for one
        // call.
        r.color = Color{static_cast<float>(i + 1) / 64.0f, 0.5f, 0.25f, 1};
        r.sortingLayerName = anyLayer();
        r.sortingOrder = engine::Random::Range(-3, 4);
        renderers.push_back(&r);
    }
    auto pick = [&] { return renderers[static_cast<size_t>(engine::Random::Range(0, 40))]; };

    for (int frame = 0; frame < 120; ++frame) {
        // The bound is drawn anew on each pass and its upper end is exclusive, so a frame gets at
        // most five changes and may get none.
        for (int k = 0; k < engine::Random::Range(0, 6); ++k) {
            ShapeRenderer& r = *pick();
            switch (engine::Random::Range(0, 4)) {
                case 0:
                    r.sortingOrder = engine::Random::Range(-3, 4);
                    break;
                case 1:
                    r.sortingLayerName = anyLayer();
                    break;
                case 2:
                    r.gameObject().SetActive(!r.gameObject().ActiveSelf());
                    break;
                default:
                    r.SetEnabled(!r.Enabled());
                    break;
            }
        }
        // Reversing the layers changes the ranks without touching a renderer, so noticing only
        // changes to renderers would not be enough.
        if (frame == 40) SortingLayers::Define({"Effect", "Unit", "Default", "Background"});
        if (frame == 80) SortingLayers::Define({"Background", "Default", "Unit", "Effect"});
        engine::RenderSystem::Render(backend);
        ASSERT_EQ(Drawn(), Expected()) << "frame " << frame;
    }
}

}  // namespace
