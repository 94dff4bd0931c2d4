/*
 * Plays a text script into the game as pointer and key events, one command a line. Parse checks
 * every command first, so a mistake in the text shows before anything runs. Step, made to be
 * called once a frame, starts commands until one claims the frame, fails or ends the script; a
 * command that spans frames leaves _busy set, and the next Step hands it to ContinueCommand.
 * AfterRender then saves a screenshot asked for in that frame. The first failure stops the script
 * and leaves its line and reason in _error.
 */
#include "engine/script/PlayScript.h"

#include <cstdio>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenRects.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Finite numbers only: from_chars takes "nan" and "inf", and a wait for either never ends.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    // The end is compared too, because from_chars stops quietly at the first character it cannot
    // use: "5s" would otherwise pass as 5.
    return r.ec == std::errc{} && r.ptr == end && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    // "3.5" stops at the dot and a number too large for int sets the error code, so both are
    // refused.
    return r.ec == std::errc{} && r.ptr == end;
}

std::vector<std::string> Tokenize(const std::string& line, int lineNo) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # opens a comment only where a token would start; in Cell#3 it is part of the token.
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        // Quotes let a path hold spaces or a #. They count only at the start of a token and there
        // is no escape for a quote inside.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos)
                throw PlayScript::LoadError("script line " + std::to_string(lineNo) + ": unclosed quote");
            token = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            token = line.substr(i, end - i);
            i = end;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// A target is two numbers or one path; returns how many arguments it takes from args[i].
size_t TargetArity(const std::vector<std::string>& args, size_t i) {
    float x, y;
    // Both must be numbers to make a point: "100 200" gives 2, while "Unit 5" gives 1 and leaves
    // the 5 for the caller. A lone number is taken as a path.
    if (i + 1 < args.size() && ParseFloat(args[i], x) && ParseFloat(args[i + 1], y)) return 2;
    return i < args.size() ? 1 : 0;
}

// Throws on the first wrong argument. StartCommand relies on this: it indexes the arguments and
// ignores the parse results without checking again, so a new command needs a branch in both.
void Validate(const PlayScript::Command& c) {
    auto bad = [&](const std::string& why) {
        throw PlayScript::LoadError("script line " + std::to_string(c.line) + ": " + c.name + ": " + why);
    };
    const auto& a = c.args;
    int n;
    float f;
    if (c.name == "wait-frames") {
        if (a.size() != 1 || !ParseInt(a[0], n) || n < 0) bad("expects a frame count >= 0");
    } else if (c.name == "wait-seconds") {
        if (a.size() != 1 || !ParseFloat(a[0], f) || f < 0) bad("expects seconds >= 0");
    } else if (c.name == "wait-active") {
        if (a.empty() || a.size() > 2) bad("expects a path and an optional time-out");
        if (a.size() == 2 && (!ParseFloat(a[1], f) || f <= 0)) bad("time-out must be a number > 0");
    } else if (c.name == "press" || c.name == "release" || c.name == "click") {
        size_t k = TargetArity(a, 0);
        if (k == 0 || k != a.size()) bad("expects a path or X Y");
    } else if (c.name == "drag") {
        size_t k1 = TargetArity(a, 0);
        size_t k2 = k1 ? TargetArity(a, k1) : 0;
        if (k1 == 0 || k2 == 0) bad("expects two targets (path or X Y) and an optional frame count");
        // What is left after the two targets can only be the frame count: "10 20 Cell 5" uses 2 +
        // 1 arguments, and the fourth is 5 frames.
        size_t used = k1 + k2;
        if (a.size() == used + 1) {
            // Zero is refused because ContinueCommand divides by the frame count.
            if (!ParseInt(a[used], n) || n <= 0) bad("frame count must be > 0");
        } else if (a.size() != used) {
            bad("too many arguments");
        }
    } else if (c.name == "key") {
        if (a.size() != 1 || KeyFromName(a[0].c_str()) == KeyCode::None) bad("expects a key name");
    } else if (c.name == "screenshot" || c.name == "tree") {
        if (a.size() != 1) bad("expects a file path");
    } else if (c.name == "quit") {
        if (!a.empty()) bad("takes no arguments");
    } else {
        throw PlayScript::LoadError("script line " + std::to_string(c.line) + ": unknown command '" + c.name +
                                    "'");
    }
}

// The world object a press at a screen point lands on, found as the game's pointer picking finds it:
// a ray without a direction at the point, keeping the first hit.
GameObject* WorldUnder(Vec2 at) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    auto hit = Physics2D::Raycast(camera->ScreenToWorldPoint(at), {0, 0});
    return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
}

// Why a press at `at` would not reach `target` (or a part of it), naming what would take it instead;
// empty when it would. The UI takes a press first (its topmost raycast target); the world gets only
// what the UI leaves.
std::string WhyNotReached(const GameObject& target, Vec2 at) {
    // While the UI has a hit the world is not looked at, since that hit alone decides who gets the
    // press.
    if (GameObject* hit = UISystem::Raycast(at)) {
        if (hit->transform().IsChildOf(target.transform())) return {};
        return "'" + hit->Path() + "' covers it there and would take the press";
    }
    GameObject* world = WorldUnder(at);
    // Without a UI rectangle the target is a world object. Finding nothing under the point counts
    // as reached, so an object without a collider can still be pressed.
    if (!UISystem::ScreenRectOf(target)) {
        // A part of the target, or the object the target is a part of (a unit on its cell), takes it.
        if (!world || world->transform().IsChildOf(target.transform()) ||
            target.transform().IsChildOf(world->transform()))
            return {};
        return "'" + world->Path() + "' lies over it there and would take the press";
    }
    // A UI object that no raycast finds: the UI is locked, or the object takes no presses.
    return "it takes no press there (the UI takes no input, or it is not a press target); "
           "the press would reach " +
           (world ? "'" + world->Path() + "'" : std::string("nothing"));
}

PlatformEvent PointerEvent(PlatformEvent::Kind kind, Vec2 at) {
    PlatformEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}

}  // namespace

PlayScript PlayScript::Parse(const std::string& text) {
    PlayScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted as well, so the number in an error matches the line
        // in the text.
        ++lineNo;
        auto tokens = Tokenize(line, lineNo);
        if (tokens.empty()) continue;
        Command c{lineNo, tokens[0], {tokens.begin() + 1, tokens.end()}};
        Validate(c);
        script._commands.push_back(std::move(c));
    }
    return script;
}

PlayScript PlayScript::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw PlayScript::LoadError("cannot read script file '" + path + "'");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return Parse(ss.str());
    } catch (const LoadError& e) {
        throw LoadError(path + ": " + e.what());
    }
}

// Only records the failure. The caller must still return, and Step leaves its loop when it sees
// the status.
bool PlayScript::Fail(const Command& c, const std::string& message) {
    _status = EStatus::Failed;
    _error = "script line " + std::to_string(c.line) + ": " + c.name + ": " + message;
    return false;
}

// Moves arg past the target it reads, so drag can call it twice in a row. An empty result means
// Fail was called. The pressed flag matters only for a path: a point given as numbers is not
// tested for what covers it.
std::optional<Vec2> PlayScript::ResolveTarget(World& world, const Command& c, size_t& arg, bool pressed) {
    size_t k = TargetArity(c.args, arg);
    // The window's far edges are outside: at a width of 540, x = 539.5 passes and x = 540 fails.
    if (k == 2) {
        float x = 0, y = 0;
        ParseFloat(c.args[arg], x);
        ParseFloat(c.args[arg + 1], y);
        arg += 2;
        // A pointer outside the window sends the game nothing, so the script would go on believing it
        // had pressed something.
        if (x < 0 || y < 0 || x >= static_cast<float>(Screen::Width()) ||
            y >= static_cast<float>(Screen::Height())) {
            std::ostringstream why;
            why << "the point " << x << " " << y << " lies outside the window (" << Screen::Width() << " x "
                << Screen::Height() << " pixels)";
            Fail(c, why.str());
            return std::nullopt;
        }
        return Vec2{x, y};
    }
    const std::string& path = c.args[arg++];
    // Looked up when the command starts, not when the script loads, so a path may name an object
    // that earlier commands brought up.
    GameObject* go = world.FindByPath(path);
    if (!go) {
        Fail(c, "no active object at '" + path + "'");
        return std::nullopt;
    }
    auto rect = ScreenRects::Of(*go);
    if (!rect) {
        Fail(c, "object '" + path + "' has no place on screen");
        return std::nullopt;
    }
    // A script must never press what covers its target while believing it pressed the target.
    if (std::string why = pressed ? WhyNotReached(*go, rect->Center()) : ""; !why.empty()) {
        Fail(c, "'" + path + "' cannot be pressed at its centre: " + why);
        return std::nullopt;
    }
    return rect->Center();
}

PlayScript::EStatus PlayScript::Step(World& world, std::vector<PlatformEvent>& events) {
    while (_status == EStatus::Running) {
        if (_busy) {
            // False covers three cases: the command goes on, it failed, or it ended but used this
            // frame for its last event. In the last case it has already cleared _busy and moved
            // _next itself.
            if (!ContinueCommand(world, _commands[_next], events)) return _status;  // still busy this frame
            // A wait that has ended takes no frame of its own, so the next command starts in this
            // same Step.
            _busy = false;
            ++_next;
            continue;
        }
        if (_next >= _commands.size()) {
            _status = EStatus::Finished;
            break;
        }
        const Command& c = _commands[_next];
        _frameInCommand = 0;
        // The script steps before the frame's clock moves on: the frame it starts in is the next one.
        if (_trace) {
            std::fprintf(stderr, "script line %d: %s at frame %lld\n", c.line, c.name.c_str(),
                         static_cast<long long>(Time::FrameCount() + 1));
            std::fflush(stderr);
        }
        bool consumesFrame = StartCommand(world, c, events);
        // After a failure or quit _next stays on that command.
        if (_status != EStatus::Running) break;
        // A busy command keeps its place, since ContinueCommand needs it again on the next Step.
        if (!_busy) ++_next;
        if (consumesFrame) break;
    }
    return _status;
}

// Returns true when the rest of this frame belongs to the command.
bool PlayScript::StartCommand(World& world, const Command& c, std::vector<PlatformEvent>& events) {
    const auto& a = c.args;
    size_t arg = 0;
    if (c.name == "wait-frames") {
        int n = 0;
        ParseInt(a[0], n);
        // Started at frame count 10, a wait of 3 ends in the Step that sees 13. A wait of 0 is
        // never busy, and the next command follows at once.
        _untilFrame = Time::FrameCount() + n;
        _busy = n > 0;
        return _busy;
    }
    if (c.name == "wait-seconds") {
        float s = 0;
        ParseFloat(a[0], s);
        _untilSeconds = Time::UnscaledSeconds() + s;
        // Busy even for 0 seconds, so unlike wait-frames 0 this takes at least the current frame.
        _busy = true;
        return true;
    }
    if (c.name == "wait-active") {
        float timeout = 10;
        if (a.size() == 2) ParseFloat(a[1], timeout);
        _untilSeconds = Time::UnscaledSeconds() + timeout;
        // An object already there costs no frame, and the deadline just set goes unused.
        if (world.FindByPath(a[0])) return false;
        _busy = true;
        return true;
    }
    if (c.name == "press" || c.name == "release" || c.name == "click") {
        // A release is not tested for cover, because it may end a press that began elsewhere.
        auto at = ResolveTarget(world, c, arg, c.name != "release");
        if (!at) return true;
        // The move goes first, so the pointer is at the point before the button changes.
        events.push_back(PointerEvent(PlatformEvent::Kind::PointerMove, *at));
        events.push_back(PointerEvent(
            c.name == "release" ? PlatformEvent::Kind::PointerUp : PlatformEvent::Kind::PointerDown, *at));
        _from = *at;
        // Only a click stays busy, to send its release from _from on the next Step. After a press
        // the pointer stays down until the script releases it.
        _busy = c.name == "click";
        return true;
    }
    if (c.name == "drag") {
        auto from = ResolveTarget(world, c, arg, true);
        if (!from) return true;
        auto to = ResolveTarget(world, c, arg, false);  // a drop presses nothing
        if (!to) return true;
        int frames = 10;
        if (arg < a.size()) ParseInt(a[arg], frames);
        // Both ends are fixed here; the drag does not follow objects that move while it runs.
        _from = *from;
        _to = *to;
        _dragFrames = frames;
        events.push_back(PointerEvent(PlatformEvent::Kind::PointerMove, _from));
        events.push_back(PointerEvent(PlatformEvent::Kind::PointerDown, _from));
        _busy = true;
        return true;
    }
    if (c.name == "key") {
        _key = KeyFromName(a[0].c_str());
        PlatformEvent e;
        e.kind = PlatformEvent::Kind::KeyDown;
        e.key = _key;
        events.push_back(e);
        _busy = true;
        return true;
    }
    if (c.name == "screenshot") {
        // Only noted here, because this frame is not drawn yet. Claiming the frame keeps later
        // commands from changing it before AfterRender saves it.
        _pendingScreenshot = a[0];
        _pendingScreenshotLine = c.line;
        return true;
    }
    if (c.name == "tree") {
        // Written at once, so it shows the world as it is before this frame's events are handled.
        // It claims no frame.
        if (!WriteTree(world, a[0])) Fail(c, "cannot write '" + a[0] + "'");
        return false;
    }
    if (c.name == "quit") {
        _quit = true;
        _status = EStatus::Finished;
        return true;
    }
    return false;
}

// Returns true when the command is done.
bool PlayScript::ContinueCommand(World& world, const Command& c, std::vector<PlatformEvent>& events) {
    // Is 1 on the first Step after the one that started the command.
    ++_frameInCommand;
    if (c.name == "wait-frames") return Time::FrameCount() >= _untilFrame;
    // The small slack keeps a rounding error from costing one more frame.
    if (c.name == "wait-seconds") return Time::UnscaledSeconds() + 1e-9 >= _untilSeconds;
    if (c.name == "wait-active") {
        // Looked for before the deadline is checked, so an object that appears just as time runs
        // out still counts.
        if (world.FindByPath(c.args[0])) return true;
        if (Time::UnscaledSeconds() >= _untilSeconds) {
            Fail(c, "timed out waiting for '" + c.args[0] + "'");
            return false;
        }
        return false;
    }
    if (c.name == "click") {
        events.push_back(PointerEvent(PlatformEvent::Kind::PointerUp, _from));
        // Done here because returning false makes Step return before its own advance; without it
        // the release would be sent again on each Step.
        _busy = false;
        ++_next;
        return false;  // the release takes this frame
    }
    if (c.name == "key") {
        PlatformEvent e;
        e.kind = PlatformEvent::Kind::KeyUp;
        e.key = _key;
        events.push_back(e);
        _busy = false;
        ++_next;
        return false;
    }
    if (c.name == "drag") {
        if (_frameInCommand <= _dragFrames) {
            // With 4 frames t runs 0.25, 0.5, 0.75, 1, so the pointer is at _to one Step before
            // the release. The whole drag takes 6 Steps: the press, 4 moves and the release.
            float t = static_cast<float>(_frameInCommand) / static_cast<float>(_dragFrames);
            events.push_back(PointerEvent(PlatformEvent::Kind::PointerMove, Vec2::Lerp(_from, _to, t)));
            return false;
        }
        events.push_back(PointerEvent(PlatformEvent::Kind::PointerUp, _to));
        _busy = false;
        ++_next;
        return false;
    }
    return true;
}

void PlayScript::AfterRender(IRenderBackend& backend) {
    if (_pendingScreenshot.empty()) return;
    std::string path = std::move(_pendingScreenshot);
    // A moved-from string may hold anything, so it is cleared by hand; otherwise the same
    // screenshot could be taken again after the next frame.
    _pendingScreenshot.clear();
    if (!backend.SaveScreenshot(path)) {
        // Fail is not used, as it needs the command and Step has already gone past it; the line
        // was kept for this message.
        _status = EStatus::Failed;
        _error = "script line " + std::to_string(_pendingScreenshotLine) + ": screenshot: cannot write '" +
                 path + "' (a headless run without pixels cannot take screenshots)";
    }
}

bool PlayScript::WriteTree(World& world, const std::string& path) {
    std::ofstream out(path);
    if (!out) return false;
    struct Writer {
        std::ofstream& out;
        // Writes a parent before its children, two spaces a level: roots are at depth 1 under
        // their scene's line. Inactive objects are listed too, but without a rectangle.
        void Write(const GameObject& go, int depth) {
            out << std::string(static_cast<size_t>(depth) * 2, ' ') << go.Name()
                << (go.ActiveInHierarchy() ? " [active]" : " [inactive]");
            if (go.ActiveInHierarchy())
                if (auto r = ScreenRects::Of(go))
                    out << " (" << r->x << "," << r->y << "," << r->width << "," << r->height << ")";
            out << "\n";
            for (const Transform* child : go.transform().Children()) Write(child->gameObject(), depth + 1);
        }
    } writer{out};
    for (Scene* scene : world.LoadedScenes()) {
        out << "scene " << scene->Name() << "\n";
        for (const GameObject* root : scene->RootObjects()) writer.Write(*root, 1);
    }
    out.close();  // a full disk shows only when the buffer is written out
    return !out.fail();
}

}  // namespace engine
