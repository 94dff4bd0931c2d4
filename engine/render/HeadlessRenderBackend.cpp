#include "engine/render/HeadlessRenderBackend.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

HeadlessRenderBackend::HeadlessRenderBackend(Vec2 screenSize) : _screenSize(screenSize) {}

void HeadlessRenderBackend::BeginFrame(Color clear) {
    // A frame that was begun and never ended is thrown away, as a real screen would never show it.
    _current.count = 0;
    _current.clear = clear;
    _inFrame = true;
}

void HeadlessRenderBackend::EndFrame() {
    std::swap(_current, _last);
    _current.count = 0;
    _inFrame = false;
    ++_finishedFrames;
}

DrawCall* HeadlessRenderBackend::Record(DrawCall::EKind kind, Color c) {
    if (!_recording) return nullptr;
    if (_current.count == _current.calls.size()) {
        // Room for a figure part or a short label up front, so slots that change kind from frame to
        // frame do not allocate.
        DrawCall& fresh = _current.calls.emplace_back();
        fresh.points.reserve(16);
        fresh.text.reserve(32);
    }
    DrawCall& call = _current.calls[_current.count++];
    // Only a text call leaves a text and a style behind in its slot.
    if (call.kind == DrawCall::EKind::DrawText) {
        call.text.clear();
        call.style = {};
    }
    call.kind = kind;
    call.rect = {};
    call.points.clear();
    call.radius = 0;
    call.thickness = 0;
    call.color = c;
    return &call;
}

void HeadlessRenderBackend::FillRect(const Rect& r, Color c) {
    if (DrawCall* call = Record(DrawCall::EKind::FillRect, c)) call->rect = r;
}

void HeadlessRenderBackend::DrawRect(const Rect& r, Color c, float thickness) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawRect, c)) {
        call->rect = r;
        call->thickness = thickness;
    }
}

void HeadlessRenderBackend::FillCircle(Vec2 center, float radius, Color c) {
    if (DrawCall* call = Record(DrawCall::EKind::FillCircle, c)) {
        call->points.push_back(center);
        call->radius = radius;
    }
}

void HeadlessRenderBackend::DrawCircle(Vec2 center, float radius, Color c, float thickness) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawCircle, c)) {
        call->points.push_back(center);
        call->radius = radius;
        call->thickness = thickness;
    }
}

void HeadlessRenderBackend::FillPolygon(std::span<const Vec2> points, Color c) {
    if (DrawCall* call = Record(DrawCall::EKind::FillPolygon, c))
        call->points.assign(points.begin(), points.end());
}

void HeadlessRenderBackend::DrawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawLine, c)) {
        call->points.push_back(a);
        call->points.push_back(b);
        call->thickness = thickness;
    }
}

void HeadlessRenderBackend::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawText, style.color)) {
        call->rect = box;
        call->text.assign(text);
        call->style = style;
    }
}

Vec2 HeadlessRenderBackend::MeasureText(std::string_view text, float size) {
    // Characters, not bytes: the game's texts hold multi-byte symbols.
    size_t lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (!IsUtf8Continuation(c)) {
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * CHAR_WIDTH_PER_SIZE * size, static_cast<float>(lines) * size};
}

void HeadlessRenderBackend::SetClip(std::optional<Rect> r) {
    if (DrawCall* call = Record(r ? DrawCall::EKind::SetClip : DrawCall::EKind::ClearClip, Color::Clear())) {
        if (r) call->rect = *r;
    }
}

bool HeadlessRenderBackend::SaveScreenshot(const std::string& /*path*/) {
    return false;
}

const DrawCall* HeadlessRenderBackend::FindTextInLastFrame(std::string_view text) const {
    for (const DrawCall& call : LastFrame()) {
        if (call.kind == DrawCall::EKind::DrawText && call.text == text) return &call;
    }
    return nullptr;
}

}  // namespace engine
