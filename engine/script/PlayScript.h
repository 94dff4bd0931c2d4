#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/PlatformEvent.h"
#include "engine/math/Vec.h"

namespace engine {

class World;
class IRenderBackend;

// A play script drives the running game as a person would, one command a line:
//   wait-frames N | wait-seconds S          (the unscaled clock)
//   wait-active PATH [TIMEOUT_SECONDS]      (default 10 s)
//   press TARGET | release TARGET | click TARGET
//   drag TARGET TARGET [FRAMES]             (default 10 frames of movement)
//   key NAME                                (down this frame, up the next)
//   screenshot FILE | tree FILE | quit
// A TARGET is a hierarchy path ("GameMenu/startButton") or two numbers "X Y" in screen pixels, which
// must lie inside the window (a point outside it fails the command). A path is pressed at the centre
// of its object on screen; press, click and drag fail there, naming what would take the press, when
// something else covers that point (the topmost UI raycast target, or for a world object a collider
// of another object) or when the object takes no press there.
// Tokens with spaces go in double quotes; '#' starts a comment.
class PlayScript {
public:
    // The process exit status of a run whose script failed, or could not be read or parsed.
    static constexpr int FAILED_EXIT_STATUS = 3;

    // A script that cannot be read or parsed; the message names the file or the line.
    struct LoadError : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };

    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
    };
    enum class EStatus { Running, Finished, Failed };

    // Throws LoadError with "script line N: ..." for unknown commands or bad arguments.
    static PlayScript Parse(const std::string& text);
    static PlayScript Load(const std::string& path);

    // One frame's work, before the frame's Update: may push pointer and key events into `events`,
    // and ask for a screenshot or a quit.
    EStatus Step(World& world, std::vector<PlatformEvent>& events);
    // Called after the frame is drawn.
    void AfterRender(IRenderBackend& backend);

    bool QuitRequested() const { return _quit; }
    // With the trace on, each command says on standard error, as it starts, its line and the frame it
    // starts in ("script line 7: click at frame 812"), so that a program driving the game knows where the
    // script was when it stopped.
    void SetTrace(bool on) { _trace = on; }
    // Whether the frame being made will be read: a screenshot is due once it is drawn.
    bool WantsFrame() const { return !_pendingScreenshot.empty(); }
    const std::string& Error() const { return _error; }
    EStatus Status() const { return _status; }

private:
    bool Fail(const Command& c, const std::string& message);
    bool StartCommand(World& world, const Command& c, std::vector<PlatformEvent>& events);
    bool ContinueCommand(World& world, const Command& c, std::vector<PlatformEvent>& events);
    // `pressed`: the pointer goes down there, so the point must reach the object.
    std::optional<Vec2> ResolveTarget(World& world, const Command& c, size_t& arg, bool pressed);
    bool WriteTree(World& world, const std::string& path);

    std::vector<Command> _commands;
    size_t _next = 0;
    bool _busy = false;  // the current command spans frames
    bool _trace = false;
    EStatus _status = EStatus::Running;
    std::string _error;
    bool _quit = false;
    std::string _pendingScreenshot;
    int _pendingScreenshotLine = 0;

    // state of the command in progress
    int64_t _untilFrame = 0;
    double _untilSeconds = 0;
    int _frameInCommand = 0;
    int _dragFrames = 0;
    Vec2 _from, _to;
    KeyCode _key = KeyCode::None;
};

}  // namespace engine
