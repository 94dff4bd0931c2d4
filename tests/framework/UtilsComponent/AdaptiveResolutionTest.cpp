/*
 * Checks a component that compares the screen's aspect with a list of classes and derives an
 * orthographic and a perspective camera size from the one it picks. The fixture sets the global
 * screen size, wakes a configured component and records what the static OnAdapt event sends.
 * Waking already adapts once, so adapted holds an entry before a test calls Adapt itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/UtilsComponent/AdaptiveResolution.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Oxbrace::AdaptiveResolution;

class AdaptiveResolutionTest : public coretest::CoreFixture {
protected:
    // The screen size is global, so the old one is kept here and restored by the destructor for
    // later tests.
    AdaptiveResolutionTest() : _saved(engine::Screen::Size()) {
        _key = AdaptiveResolution::OnAdapt.Add([this](float ortho, float perspective) {
            adapted.push_back({ortho, perspective});
        });
    }
    ~AdaptiveResolutionTest() override {
        AdaptiveResolution::OnAdapt.Remove(_key);
        engine::Screen::SetSize(static_cast<int>(_saved.x), static_cast<int>(_saved.y));
    }
    // Configured before it wakes, as the scene would.
    AdaptiveResolution& Make(int width, int height, void (*configure)(AdaptiveResolution&) = nullptr) {
        // The size has to be set before the object wakes, because waking adapts to it straight
        // away.
        engine::Screen::SetSize(width, height);
        engine::GameObject& go = engine::GameObject::Create("Camera");
        go.SetActive(false);
        auto& adaptive = go.AddComponent<AdaptiveResolution>();
        if (configure) configure(adaptive);
        go.SetActive(true);
        return adaptive;
    }
    struct Sizes {
        float ortho, perspective;
    };
    std::vector<Sizes> adapted;

private:
    engine::Vec2 _saved;
    engine::ListenerKey _key;
};

TEST_F(AdaptiveResolutionTest, PicksTheFirstClassBelowTheAspectAndScalesTheBaseSizes) {
    struct Case {
        int width, height;
        bool invert;
        int expectedClass;  // -1: none, and no sizes
        float expectedOrtho;
    };
    // The aspect is the longer side over the shorter, and a class matches only when the screen is
    // strictly above it. 2400/1080 is 2.22 and takes class 0, 2160/1080 is exactly 2.0 and falls
    // to class 1, 1024/768 is 1.33 and takes class 2, and 1.3 matches none. The sizes fit a base
    // of 10: 12.5 is 10 times 1.25, and inverted it is 10 / 1.25 = 8.
    const std::vector<Case> cases = {
        {2400, 1080, false, 0, 12.5f},  {1080, 2400, false, 0, 12.5f},  // portrait reads the same
        {1080, 2160, false, 1, 11.25f},  // exactly 2.0 is not above the first class
        {768, 1024, false, 2, 7.5f},    {1300, 1000, false, -1, 0},  // 1.3 is not above the last class
        {2400, 1080, true, 0, 8},
    };
    for (const Case& c : cases) {
        // The component reports while Make runs, so the entries of the previous case must go
        // first.
        adapted.clear();
        AdaptiveResolution& adaptive =
            c.invert ? Make(c.width, c.height, [](AdaptiveResolution& a) { a._isInvert = true; })
                     : Make(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(adaptive.CurInfoIndex(), c.expectedClass) << what;
        EXPECT_NEAR(adaptive.CurOrthoSize(), c.expectedOrtho, 1e-4) << what;
        EXPECT_NEAR(adaptive.CurPerspectiveSize(), c.expectedOrtho * 6, 1e-3) << what;
        ASSERT_EQ(adapted.size(), c.expectedClass < 0 ? 0u : 1u) << what;
    }
}

TEST_F(AdaptiveResolutionTest, ManualClassesUseTheirOwnSizesAndEachEventCarriesThem) {
    AdaptiveResolution& adaptive = Make(1080, 1920, [](AdaptiveResolution& a) {
        a._adaptiveInfos[1].manualSetSize = true;
        a._adaptiveInfos[1].manualOrthoSize = 9;
        a._adaptiveInfos[1].manualPerspectiveSize = 50;
    });
    std::vector<float> single;
    adaptive.OnAdaptOrthoSize.Add([&](float s) { single.push_back(s); });
    adaptive.OnAdaptPerspectiveSize.Add([&](float s) { single.push_back(s); });
    // 1920/1080 is 1.78 and 2000/1080 is 1.85, so class 1 applies both times. The size must still
    // change, because an unchanged screen would be skipped. The two listeners on the instance were
    // added after waking and hear only this second pass, while adapted has both.
    engine::Screen::SetSize(1080, 2000);
    adaptive.Adapt();
    EXPECT_EQ(single, (std::vector<float>{9, 50}));
    ASSERT_EQ(adapted.size(), 2u);
    EXPECT_EQ(adapted[1].ortho, 9);
    EXPECT_EQ(adapted[1].perspective, 50);
}

TEST_F(AdaptiveResolutionTest, AnUnchangedScreenIsNotAdaptedAgain) {
    AdaptiveResolution& adaptive = Make(2400, 1080);
    adaptive.Adapt();
    EXPECT_EQ(adapted.size(), 1u);
}

TEST_F(AdaptiveResolutionTest, ClassesAreSortedLargestAspectFirstKeepingTiesInOrder) {
    AdaptiveResolution& adaptive = Make(1600, 1000, [](AdaptiveResolution& a) {
        // The lowest class is listed first, so leaving the list unsorted would fail. The screen's
        // 1.6 is above both ties, and the lookup stops at the first of them.
        a._adaptiveInfos = {{"low", 1.0f}, {"first tie", 1.5f}, {"second tie", 1.5f}};
    });
    ASSERT_EQ(adaptive._adaptiveInfos.size(), 3u);
    EXPECT_EQ(adaptive._adaptiveInfos[0].name, "first tie");
    EXPECT_EQ(adaptive._adaptiveInfos[1].name, "second tie");
    EXPECT_EQ(adaptive.CurInfoIndex(), 0);
}

}  // namespace
