/*
 * Checks that a screenshot handler saves the current frame under a name made of the screen size
 * and local time, and that a failed capture returns an empty name and logs an error. A fake
 * platform stands in for a real screen and writes a small marker file. The fixture fixes the wall
 * clock and gives each test its own temporary folder, so the full path can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/HeadlessPlatform.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Platform.h"
#include "engine/time/WallClock.h"
#include "framework/UtilsComponent/ScreenshotHandler.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using Oxbrace::ScreenshotHandler;
namespace fs = std::filesystem;

// A headless screen whose frames can be "written": it stores a marker file where the PNG would go.
class WritingBackend : public engine::HeadlessRenderBackend {
public:
    using HeadlessRenderBackend::HeadlessRenderBackend;
    bool SaveScreenshot(const std::string& path) override {
        std::ofstream(path) << "png";
        return true;
    }
};

class WritingPlatform : public engine::IPlatform {
public:
    void PollEvents(std::vector<engine::PlatformEvent>&) override {}
    engine::IRenderBackend& Backend() override { return backend; }
    bool IsHeadless() const override { return true; }
    // This size appears in the expected file name as 540x1170.
    WritingBackend backend{engine::Vec2{540, 1170}};
};

class ScreenshotHandlerTest : public coretest::CoreFixture {
protected:
    ScreenshotHandlerTest() {
        // mkdtemp replaces the X characters in place, so it needs a writable array; the result is
        // copied into folder before the array goes out of scope.
        char pattern[] = "/tmp/screenshot-test-XXXXXX";
        folder = mkdtemp(pattern);
        engine::Time::SetWallClock(&wallClock);
        handler = &engine::GameObject::Create("Shots").AddComponent<ScreenshotHandler>();
        // This subfolder does not exist yet. Opening a file stream creates no directories, so the
        // marker can only appear if the handler makes the folder first.
        handler->_folderPath = folder + "/shots";
    }
    ~ScreenshotHandlerTest() override {
        // The clock is a fixture member, so the static pointer is cleared before it is destroyed.
        engine::Time::SetWallClock(nullptr);
        fs::remove_all(folder);
    }
    engine::ManualWallClock wallClock{engine::DateTime(2024, 3, 10, 15, 42, 7)};
    std::string folder;
    ScreenshotHandler* handler = nullptr;
};

TEST_F(ScreenshotHandlerTest, WritesTheFrameIntoItsFolderNamedBySizeAndLocalTime) {
    WritingPlatform platform;
    engine::Application app(platform, *world, {});
    app.RunFrame();
    const std::string path = handler->TakeScreenshot();
    // Single-digit parts of the time are padded to two digits, so month 3 and second 7 become 03
    // and 07.
    EXPECT_EQ(path, folder + "/shots/screenshot_540x1170_2024-03-10_15-42-07.png");
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(ScreenshotHandlerTest, AFailedCaptureIsReportedAndGivesNoFileName) {
    // Created before the first capture so that it collects all three expected errors: no
    // application, a backend that cannot write pixels, and the RenderTexture method.
    ErrorCatcher catcher;
    EXPECT_EQ(handler->CaptureScreen(), "");  // no application running
    engine::HeadlessPlatform headless;        // records draw calls, has no pixels to write
    engine::Application app(headless, *world, {});
    app.RunFrame();
    EXPECT_EQ(handler->CaptureScreen(), "");
    handler->method = ScreenshotHandler::Methods::RenderTexture;
    EXPECT_EQ(handler->TakeScreenshot(), "");
    EXPECT_EQ(catcher.errors.size(), 3u);
}

}  // namespace
