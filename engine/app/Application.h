#pragma once

#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Platform.h"
#include "engine/script/PlayScript.h"

namespace engine {

// The frame loop: window events, input, the world's messages, drawing, and end-of-frame destroys.
// A headless run steps a manual clock by 1/60 s a frame, as fast as it can.
class Application {
public:
    struct Options {
        int maxFrames = -1;          // quit (as closing the window does) after this many frames; -1: never
        std::string screenshotPath;  // written from the last frame
        std::optional<PlayScript> script;
        // Draw every frame even where nobody sees it (a headless run without a due screenshot), for
        // comparing runs.
        bool drawEveryFrame = false;
        // A file descriptor of this process above the standard streams (a pipe from a program timing
        // the start-up), or -1: one line is written to it, and it is closed, once the first frame is on
        // the screen.
        int firstFrameFd = -1;
        // For a program that checks what a stopped run leaves behind: at the start of this frame of the
        // run (counted from 1) the process sends itself `stopSignal` (SIGKILL dies before the frame, a
        // SIGTERM quits after it). -1: never.
        int64_t stopAtFrame = -1;
        int stopSignal = SIGKILL;
    };

    // The environment variables the game's executable fills those two options from.
    static constexpr const char* DRAW_EVERY_FRAME_VARIABLE = "QUILLFEN_DRAW_EVERY_FRAME";  // "1" turns it on
    static constexpr const char* FIRST_FRAME_FD_VARIABLE = "QUILLFEN_FIRST_FRAME_FD";
    // A frame number, and "KILL" (the default) or "TERM".
    static constexpr const char* STOP_AT_FRAME_VARIABLE = "QUILLFEN_STOP_AT_FRAME";
    static constexpr const char* STOP_SIGNAL_VARIABLE = "QUILLFEN_STOP_SIGNAL";
    // "1" turns the play script's trace on.
    static constexpr const char* SCRIPT_TRACE_VARIABLE = "QUILLFEN_SCRIPT_TRACE";

    Application(IPlatform& platform, World& world, Options options);
    ~Application();

    static Application* Current();

    // Runs until quit; returns the process exit status (3 when the play script failed).
    int Run();
    // One frame; false once the application should stop.
    bool RunFrame();
    // Asks the loop to stop after this frame, as closing the window does.
    void Quit() { _quitRequested = true; }
    bool IsQuitting() const { return _quitRequested; }
    bool IsHeadless() const { return _platform.IsHeadless(); }
    int64_t FramesRun() const { return _frames; }
    IPlatform& Platform() { return _platform; }

private:
    void HandleEvents();
    // Whether anything will see the frame being made: a window, a recorder, or a screenshot due after it.
    bool FrameIsSeen() const;
    void Shutdown();
    void ReportFirstFrame();

    IPlatform& _platform;
    World& _world;
    Options _options;
    ManualClock _steppedClock;
    std::vector<PlatformEvent> _events;
    bool _quitRequested = false;
    bool _shutDown = false;
    int64_t _frames = 0;
    int _exitCode = 0;
    Application* _previous = nullptr;
};

}  // namespace engine
