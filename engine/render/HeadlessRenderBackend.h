#pragma once

#include <cstddef>
#include <memory>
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
    // The points of a frame's calls, one block after another. A block never moves, so a call's points
    // stay where they are while the frame goes on; blocks are kept from frame to frame, so a steady
    // frame takes no memory, and the points of a frame lie together in few cache lines.
    class PointStore {
    public:
        std::span<Vec2> Take(size_t count) {
            if (static_cast<size_t>(_end - _at) < count) NextBlock(count);
            std::span<Vec2> room{_at, count};
            _at += count;
            return room;
        }
        void Clear();

    private:
        static constexpr size_t BLOCK_POINTS = 4096;
        struct Block {
            std::unique_ptr<Vec2[]> points;
            size_t capacity = 0;
        };
        // Moves on to a block with room for `count` points, made when there is none.
        void NextBlock(size_t count);

        std::vector<Block> _blocks;
        size_t _block = 0;    // the block being filled, when there is one
        Vec2* _at = nullptr;  // its first free point
        Vec2* _end = nullptr;
    };
    struct Frame {
        std::vector<DrawCall> calls;  // only the first `count` are this frame's; the rest keep capacity
        size_t count = 0;
        PointStore points;
        Color clear = Color::Black();
    };

    // The slot the next call is written into, or null when recording is off.
    DrawCall* Record(DrawCall::EKind kind, Color c) {
        if (!_recording) return nullptr;
        if (_current.count == _current.calls.size()) AddSlot();
        DrawCall& call = _current.calls[_current.count++];
        // Only a text call leaves a text and a style behind in its slot.
        if (call.kind == DrawCall::EKind::DrawText) {
            call.text.clear();
            call.style = {};
        }
        call.kind = kind;
        call.rect = {};
        call.points = {};
        call.radius = 0;
        call.thickness = 0;
        call.color = c;
        return &call;
    }
    void AddSlot();
    // Where a call's `count` points are written; they are the call's points.
    std::span<Vec2> PointsOf(DrawCall& call, size_t count) {
        std::span<Vec2> room = _current.points.Take(count);
        call.points = room;
        return room;
    }

    Vec2 _screenSize;
    Frame _current;
    Frame _last;
    bool _recording = true;
    bool _inFrame = false;
    int _finishedFrames = 0;
};

}  // namespace engine
