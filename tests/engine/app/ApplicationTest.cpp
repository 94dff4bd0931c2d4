#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A screen that remembers which frames it drew and "photographs" the last one as a file naming it.
class CountingBackend final : public HeadlessRenderBackend {
public:
    void BeginFrame(Color clear) override {
        HeadlessRenderBackend::BeginFrame(clear);
        drawn.push_back(Time::FrameCount());
    }
    void EndFrame() override {
        HeadlessRenderBackend::EndFrame();
        lastFinished = Time::FrameCount();
    }
    void ForgetLastFrame() override {
        HeadlessRenderBackend::ForgetLastFrame();
        lastFinished = -1;
    }
    bool SaveScreenshot(const std::string& path) override {
        if (lastFinished < 0) return false;
        std::ofstream(path) << "frame " << lastFinished << ", " << LastFrame().size() << " calls";
        return true;
    }
    std::vector<int64_t> drawn;
    int64_t lastFinished = -1;
};

class StubPlatform final : public IPlatform {
public:
    explicit StubPlatform(bool seen) : _seen(seen) {}
    void PollEvents(std::vector<PlatformEvent>&) override {}
    CountingBackend& Backend() override { return backend; }
    bool IsHeadless() const override { return true; }
    bool ShowsEveryFrame() const override { return _seen; }
    CountingBackend backend;

private:
    bool _seen;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() {
        folder = fs::temp_directory_path() / ("quillfen_app_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // An overlay pass that keeps a count of its own, as the UI keeps its layout in step.
        _pass = RenderSystem::AddPass(0, [this](IRenderBackend&) { ++passRuns; });
    }
    ~ApplicationTest() override {
        RenderSystem::RemovePass(_pass);
        fs::remove_all(folder);
    }

    // A fresh world with a camera and one box to draw, on a fresh clock.
    std::unique_ptr<World> NewWorld() {
        Time::Reset();
        auto world = std::make_unique<World>();
        GameObject::Create("Camera").AddComponent<Camera>();
        GameObject::Create("Box").AddComponent<ShapeRenderer>();
        return world;
    }
    // Runs to the end; returns the exit status.
    int Run(StubPlatform& platform, Application::Options options) {
        auto world = NewWorld();
        Application app(platform, *world, std::move(options));
        return app.Run();
    }

    fs::path folder;
    int passRuns = 0;

private:
    int _pass = 0;
};

// Where nobody sees the frames, only the frames a screenshot reads are drawn, and each screenshot shows
// the frame it was asked for; the overlay passes still run every frame.
TEST_F(ApplicationTest, AnUnseenRunDrawsOnlyTheFramesItsScreenshotsRead) {
    const std::string script = "wait-frames 4\nscreenshot " + (folder / "a.txt").string() +
                               "\nwait-frames 3\n" + "screenshot " + (folder / "b.txt").string() +
                               "\nwait-frames 5";
    std::map<bool, std::vector<int64_t>> drawn;
    std::map<bool, std::string> shots;
    for (bool everyFrame : {false, true}) {
        SCOPED_TRACE(everyFrame ? "every frame drawn" : "unseen frames skipped");
        StubPlatform platform(false);
        Application::Options options;
        options.script = PlayScript::Parse(script);
        options.maxFrames = 20;
        options.screenshotPath = (folder / "last.txt").string();
        options.drawEveryFrame = everyFrame;
        passRuns = 0;
        ASSERT_EQ(Run(platform, std::move(options)), 0);
        EXPECT_EQ(passRuns, 20);
        drawn[everyFrame] = platform.backend.drawn;
        shots[everyFrame] = ReadFile(folder / "a.txt") + " / " + ReadFile(folder / "b.txt") + " / " +
                            ReadFile(folder / "last.txt");
    }
    EXPECT_EQ(drawn[false], (std::vector<int64_t>{5, 9, 20}));
    EXPECT_EQ(drawn[true].size(), 20u);
    EXPECT_EQ(shots[false], shots[true]);
    EXPECT_EQ(shots[false], "frame 5, 1 calls / frame 9, 1 calls / frame 20, 1 calls");
}

TEST_F(ApplicationTest, AScreenThatShowsEveryFrameGetsEveryFrame) {
    StubPlatform platform(true);
    Application::Options options;
    options.maxFrames = 6;
    ASSERT_EQ(Run(platform, std::move(options)), 0);
    EXPECT_EQ(platform.backend.drawn, (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
}

// An undrawn frame must not let an older picture pass for it.
TEST_F(ApplicationTest, AfterAnUndrawnFrameTheLastPictureIsNotWrittenAsIfItWereCurrent) {
    StubPlatform platform(false);
    Application::Options options;
    options.script = PlayScript::Parse("screenshot " + (folder / "first.txt").string() + "\nwait-frames 3");
    options.maxFrames = 10;
    auto world = NewWorld();
    Application app(platform, *world, std::move(options));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app.RunFrame());
    EXPECT_EQ(ReadFile(folder / "first.txt"), "frame 1, 1 calls");
    // The screen itself holds no finished frame any more: nothing of frame 1 is left to be taken for frame 3.
    EXPECT_TRUE(platform.backend.LastFrame().empty());
    EXPECT_EQ(platform.backend.drawn, (std::vector<int64_t>{1}));
}

// A program timing the start-up learns of the first frame through the pipe it names, once, after that
// frame is drawn, and the end it gave is closed then.
TEST_F(ApplicationTest, TheFirstFrameIsReportedOnceOnTheNamedPipe) {
    int report[2];
    ASSERT_EQ(::pipe2(report, O_NONBLOCK), 0);
    StubPlatform platform(true);
    auto world = NewWorld();
    Application::Options options;
    options.firstFrameFd = report[1];
    Application app(platform, *world, std::move(options));

    ASSERT_TRUE(app.RunFrame());
    EXPECT_EQ(platform.backend.drawn, (std::vector<int64_t>{1}));
    // Nothing else holds the writing end: the line, then the end of the pipe (not "nothing yet").
    std::string said;
    char buffer[64];
    ssize_t n = 0;
    while ((n = ::read(report[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<size_t>(n));
    const bool closed = n == 0;
    ::close(report[0]);
    if (!closed) ::close(report[1]);
    EXPECT_EQ(said, "first frame\n");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app.RunFrame());
}

// What the desktop sends a program it wants gone is a quit as closing the window is: the quit messages
// reach the components (the save among them) and the run ends normally.
TEST_F(ApplicationTest, ATerminationSignalQuitsAsClosingTheWindowDoes) {
    struct QuitCounter : Component {
        int* quits = nullptr;
        void OnApplicationQuit() override { ++*quits; }
    };
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        int quits = 0;
        StubPlatform platform(false);
        auto world = NewWorld();
        GameObject::Create("Saver").AddComponent<QuitCounter>().quits = &quits;
        Application app(platform, *world, {});
        QuitSignals::Install();
        ASSERT_TRUE(app.RunFrame());
        std::raise(signal);
        EXPECT_FALSE(app.RunFrame());
        QuitSignals::Uninstall();
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(app.FramesRun(), 2);
    }
}

}  // namespace
