/*
 * Runs the program frame by frame until something asks it to quit. Each frame gathers platform
 * events and lets the play script act, then passes through the world's updates, tweens, physics
 * and drawing in a fixed order. Quit requests from signals, events, the script or the frame limit
 * only set a flag, which is read near the end of the frame, so the frame in progress is completed
 * before the world is shut down.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

#include "engine/app/QuitSignals.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}

// The previous current application is remembered and put back by the destructor, so applications
// may nest if they are destroyed in reverse order. The screen size is set here so that it is known
// before the first frame.
Application::Application(IPlatform& platform, World& world, Options options)
    : _platform(platform), _world(world), _options(std::move(options)), _previous(g_current) {
    g_current = this;
    if (_platform.IsHeadless()) Time::SetClock(&_steppedClock);
    Vec2 size = _platform.Backend().ScreenSize();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    _events.reserve(64);
}

// Shutdown comes first, so quit and destroy handlers still find this application through Current()
// and, in a headless run, still read the stepped clock.
Application::~Application() {
    Shutdown();
    if (_platform.IsHeadless()) Time::SetClock(nullptr);
    g_current = _previous;
}

Application* Application::Current() {
    return g_current;
}

void Application::HandleEvents() {
    using K = PlatformEvent::Kind;
    _events.clear();
    _platform.PollEvents(_events);
    if (QuitSignals::Received()) _quitRequested = true;
    if (_options.script && _options.script->Status() == PlayScript::EStatus::Running) {
        // The script gets the event list before Input does, so whatever it changes there takes
        // effect in this same frame.
        _options.script->Step(_world, _events);
        if (_options.script->Status() == PlayScript::EStatus::Failed) {
            Debug::LogError(_options.script->Error());
            _exitCode = PlayScript::FAILED_EXIT_STATUS;
            _quitRequested = true;
        } else if (_options.script->QuitRequested()) {
            _quitRequested = true;
        } else if (_options.script->Status() == PlayScript::EStatus::Finished && _platform.IsHeadless() &&
                   _options.maxFrames < 0) {
            _quitRequested = true;  // nobody is watching a headless run once its script is done
        }
    }
    // Input starts its new frame before the events are applied, so that they count towards this
    // frame.
    Input::BeginFrame();
    for (const PlatformEvent& e : _events) {
        Input::Apply(e);
        switch (e.kind) {
            case K::Quit:
                _quitRequested = true;
                break;
            case K::FocusGained:
                _world.SendApplicationFocus(true);
                break;
            case K::FocusLost:
                _world.SendApplicationFocus(false);
                break;
            case K::Paused:
                _world.SendApplicationPause(true);
                break;
            case K::Resumed:
                _world.SendApplicationPause(false);
                break;
            case K::Resized:
                Screen::SetSize(e.width, e.height);
                break;
            default:
                break;
        }
    }
}

bool Application::FrameIsSeen() const {
    if (_options.drawEveryFrame || _platform.ShowsEveryFrame()) return true;
    // _frames is raised only after drawing, so it still counts the finished frames here: with
    // maxFrames 10 the last frame is made while _frames is 9, and 9 + 1 >= 10 holds.
    if (_options.script && _options.script->WantsFrame()) return true;
    // The run's screenshot is taken from its last frame.
    const bool last = _quitRequested || (_options.maxFrames >= 0 && _frames + 1 >= _options.maxFrames);
    return last && !_options.screenshotPath.empty();
}

bool Application::RunFrame() {
    if (_shutDown) return false;
    // Frames count from 1 here, so the default of -1 never matches.
    if (_frames + 1 == _options.stopAtFrame) ::raise(_options.stopSignal);
    auto frameStart = std::chrono::steady_clock::now();
    // The clock must move before Time::BeginFrame below, so that this frame's time includes the
    // step.
    if (_platform.IsHeadless()) _steppedClock.Advance(1.0 / 60.0);

    HandleEvents();
    Time::BeginFrame();
    _world.RunPosted();
    EventSystem::Process();  // UI events reach their handlers before any game Update reads the pointer
    _world.RunStartAndUpdate();
    TweenManager::Update();
    PhysicsSystem::Step();
    _world.RunLateUpdate();
    if (FrameIsSeen())
        RenderSystem::Render(_platform.Backend());
    else
        RenderSystem::SkipFrame(_platform.Backend());
    if (_options.script) {
        _options.script->AfterRender(_platform.Backend());
        // The exit code is still 0 only if HandleEvents has not already reported a failure in this
        // frame, so the same error is not logged twice.
        if (_options.script->Status() == PlayScript::EStatus::Failed && _exitCode == 0) {
            Debug::LogError(_options.script->Error());
            _exitCode = PlayScript::FAILED_EXIT_STATUS;
            _quitRequested = true;
        }
    }
    _world.EndFrame();
    ++_frames;
    if (_frames == 1) ReportFirstFrame();

    if (_options.maxFrames >= 0 && _frames >= _options.maxFrames) _quitRequested = true;
    if (_quitRequested) {
        // The screenshot is saved before Shutdown destroys the world. A failed write turns exit
        // code 0 into 1 but leaves an earlier failure's code in place.
        if (!_options.screenshotPath.empty() &&
            !_platform.Backend().SaveScreenshot(_options.screenshotPath)) {
            Debug::LogError("cannot write the screenshot '" + _options.screenshotPath + "'");
            if (_exitCode == 0) _exitCode = 1;
        }
        Shutdown();
        return false;
    }
    // Sleeps off what is left of the frame's time: at a target of 50 a frame has 20 ms, so one
    // that took 12 ms sleeps for 8. Headless runs skip this.
    if (!_platform.IsHeadless() && Time::TargetFrameRate() > 0) {
        auto budget = std::chrono::duration<double>(1.0 / Time::TargetFrameRate());
        auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return true;
}

int Application::Run() {
    while (RunFrame()) {
    }
    return _exitCode;
}

void Application::ReportFirstFrame() {
    if (_options.firstFrameFd < 0) return;
    if (::write(_options.firstFrameFd, "first frame\n", 12) != 12)
        Debug::LogError("cannot report the first frame on file descriptor " +
                        std::to_string(_options.firstFrameFd));
    ::close(_options.firstFrameFd);
    _options.firstFrameFd = -1;
}

void Application::Shutdown() {
    // RunFrame shuts down on quitting and the destructor calls this again, so the second call must
    // do nothing. The flag is set before the handlers run, which also stops a handler that gets
    // back here from starting over.
    if (_shutDown) return;
    _shutDown = true;
    _world.SendApplicationQuit();
    _world.DestroyAll();
    TweenManager::Reset();  // a tween linked to nothing must not outlive the run
}

}  // namespace engine
