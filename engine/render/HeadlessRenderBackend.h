#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; remembers the draw calls of the frame being drawn and of the last finished one.
// Once warm it reuses its buffers, so recording a steady frame allocates nothing.
class HeadlessRenderBackend : public IRenderBackend {
public:
    static constexpr float DEFAULT_WIDTH = 540;
    static constexpr float DEFAULT_HEIGHT = 1170;
    // The advance of a character outside printable ASCII, as a fraction of the line height; the
    // printable ASCII ones follow the desktop build's font (see MeasureText).
    static constexpr float OTHER_CHAR_WIDTH_PER_SIZE = 0.6f;
    static constexpr float OTHER_BOLD_CHAR_WIDTH_PER_SIZE = 0.66f;

    explicit HeadlessRenderBackend(Vec2 screenSize = {DEFAULT_WIDTH, DEFAULT_HEIGHT});

    Vec2 ScreenSize() const override { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = size; }

    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color c) override;
    void DrawRect(const Rect& r, Color c, float thickness) override;
    void FillCircle(Vec2 center, float radius, Color c) override;
    void DrawCircle(Vec2 center, float radius, Color c, float thickness) override;
    void FillPolygon(std::span<const Vec2> points, Color c) override;
    void DrawLine(Vec2 a, Vec2 b, Color c, float thickness) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, float size, bool bold) override;
    void SetClip(std::optional<Rect> r) override;
    bool SaveScreenshot(const std::string& path) override;
    void ForgetLastFrame() override { _last.count = 0; }

    // Off: draw calls are dropped, so long runs cost nothing. Frames still begin and end.
    void SetRecording(bool on) { _recording = on; }
    bool IsRecording() const { return _recording; }

    std::span<const DrawCall> CurrentFrame() const { return {_current.calls.data(), _current.count}; }
    std::span<const DrawCall> LastFrame() const { return {_last.calls.data(), _last.count}; }
    Color LastClearColor() const { return _last.clear; }
    int FinishedFrames() const { return _finishedFrames; }
    bool InFrame() const { return _inFrame; }

    // The first text call of the last finished frame whose text is exactly this; null when none.
    const DrawCall* FindTextInLastFrame(std::string_view text) const;

private:
    struct Frame {
        std::vector<DrawCall> calls;  // only the first `count` are this frame's; the rest keep capacity
        size_t count = 0;
        Color clear = Color::Black();
    };

    // The slot the next call is written into, or null when recording is off.
    DrawCall* Record(DrawCall::EKind kind, Color c);

    Vec2 _screenSize;
    Frame _current;
    Frame _last;
    bool _recording = true;
    bool _inFrame = false;
    int _finishedFrames = 0;
};

}  // namespace engine
