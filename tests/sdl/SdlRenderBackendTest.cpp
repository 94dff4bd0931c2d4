// The software screen draws again only where a frame differs from the one before; a run of frames drawn
// that way must give each frame exactly the pixels of that frame drawn whole on a fresh screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr int WIDTH = 240, HEIGHT = 320;

// One thing drawn: its kind picks the call, the rest are its numbers.
struct Item {
    int kind = 0;
    Vec2 at, size;
    Color color;
    std::string text;
};

Color RandomColor(bool opaque) {
    auto channel = [] { return engine::Random::Range(0.0f, 1.0f); };
    return {channel(), channel(), channel(), opaque ? 1.0f : engine::Random::Range(0.2f, 0.9f)};
}

Item RandomItem() {
    Item item;
    item.kind = engine::Random::Range(0, 8);
    item.at = {engine::Random::Range(-20.0f, WIDTH + 10.0f), engine::Random::Range(-20.0f, HEIGHT + 10.0f)};
    item.size = {engine::Random::Range(1.0f, 90.0f), engine::Random::Range(1.0f, 90.0f)};
    item.color = RandomColor(engine::Random::Range(0, 2) == 0);
    item.text = "x" + std::to_string(engine::Random::Range(0, 40));
    return item;
}

void Draw(engine::IRenderBackend& screen, const Item& item) {
    const Vec2 a = item.at, s = item.size;
    switch (item.kind) {
        case 0:
            return screen.FillRect({a.x, a.y, s.x, s.y}, item.color);
        case 1:
            return screen.DrawRect({a.x, a.y, s.x, s.y}, item.color, 3);
        case 2:
            return screen.FillCircle(a, s.x / 2, item.color);
        case 3:
            return screen.DrawCircle(a, s.x / 2, item.color, 4);
        case 4: {
            const Vec2 points[] = {a, a + Vec2{s.x, s.y * 0.2f}, a + s, a + Vec2{-s.x * 0.3f, s.y}};
            return screen.FillPolygon(points, item.color);
        }
        case 5:
            return screen.DrawLine(a, a + s, item.color, 1);
        case 6:
            return screen.DrawLine(a, a + s, item.color, 5);
        default: {
            engine::TextStyle style;
            style.size = 20;
            style.color = item.color;
            return screen.DrawText(item.text, {a.x, a.y, s.x + 40, s.y}, style);
        }
    }
}

// A frame: a background, the items in order, a clipped group in the middle of them (as a scroll view
// draws), and the clip cleared again.
void DrawFrame(engine::IRenderBackend& screen, const std::vector<Item>& items, Rect clip) {
    screen.BeginFrame(Color::FromBytes(30, 34, 48));
    screen.FillRect({0, 0, WIDTH, HEIGHT}, Color::FromBytes(200, 210, 220));
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == items.size() / 2) screen.SetClip(clip);
        if (i == items.size() * 3 / 4) screen.SetClip(std::nullopt);
        Draw(screen, items[i]);
    }
    screen.EndFrame();
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlRenderBackendTest : public testing::Test {
protected:
    void SetUp() override {
        try {
            _kept = std::make_unique<engine::SdlPlatform>(engine::SdlPlatform::Options{WIDTH, HEIGHT, true});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no software screen here: " << e.what();
        }
    }
    std::unique_ptr<engine::SdlPlatform> _kept;
    std::filesystem::path _dir = std::filesystem::temp_directory_path();
};

TEST_F(SdlRenderBackendTest, FramesDrawnWhereTheyChangedMatchTheSameFramesDrawnWhole) {
    engine::SdlRenderBackend& kept = _kept->Backend();
    ASSERT_TRUE(kept.DrawsChangesOnly());
    engine::Random::InitState(31);
    std::vector<Item> items;
    for (int i = 0; i < 60; ++i) items.push_back(RandomItem());
    Rect clip{40, 60, 120, 150};
    const std::string keptPath = (_dir / ("kept_" + std::to_string(::getpid()) + ".png")).string();
    const std::string wholePath = (_dir / ("whole_" + std::to_string(::getpid()) + ".png")).string();
    long smallest = static_cast<long>(WIDTH) * HEIGHT;
    for (int frame = 0; frame < 40; ++frame) {
        // Most of a frame is what the last one drew: a few things move, change colour, come, go or
        // change places in the order, and now and then the clip moves.
        for (int change = engine::Random::Range(0, 4); change > 0; --change) {
            const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())));
            switch (engine::Random::Range(0, 5)) {
                case 0:
                    items[i].at += {engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-6.0f, 6.0f)};
                    break;
                case 1:
                    items[i].color = RandomColor(engine::Random::Range(0, 2) == 0);
                    break;
                case 2:
                    items[i] = RandomItem();
                    break;
                case 3:
                    std::swap(items[i], items[(i + 7) % items.size()]);
                    break;
                default:
                    items[i].text = "y" + std::to_string(frame);
                    break;
            }
        }
        if (frame % 13 == 12) clip.x += 9;
        DrawFrame(kept, items, clip);
        if (frame > 0) smallest = std::min(smallest, kept.PixelsDrawnLastFrame());

        engine::SdlPlatform fresh({WIDTH, HEIGHT, true});
        DrawFrame(fresh.Backend(), items, clip);
        ASSERT_TRUE(kept.SaveScreenshot(keptPath));
        ASSERT_TRUE(fresh.Backend().SaveScreenshot(wholePath));
        ASSERT_EQ(Bytes(keptPath), Bytes(wholePath))
            << "frame " << frame << " differs from the same frame drawn whole";
    }
    // It did draw only parts of frames, else the comparison would prove nothing.
    EXPECT_LT(smallest, static_cast<long>(WIDTH) * HEIGHT / 2);
    std::filesystem::remove(keptPath);
    std::filesystem::remove(wholePath);
}

}  // namespace
