#include "engine/render/HeadlessRenderBackend.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The advances of ' ' to '~' in the font the window draws with (DejaVu Sans and DejaVu Sans Bold), in
// thousandths of the line height, so a headless layout wraps and overflows where the window's does.
constexpr int FIRST_PRINTABLE = 32, LAST_PRINTABLE = 126;
constexpr int PRINTABLE_COUNT = LAST_PRINTABLE - FIRST_PRINTABLE + 1;
constexpr short ADVANCES[2][PRINTABLE_COUNT] = {
    {
        // regular
        273, 344, 395, 719, 546, 815, 670, 236, 335, 335, 429, 719, 273, 310, 273, 289, 546, 546, 546,
        546, 546, 546, 546, 546, 546, 546, 289, 289, 719, 719, 719, 456, 858, 587, 589, 599, 661, 542,
        494, 665, 645, 253, 253, 563, 478, 741, 642, 676, 518, 676, 597, 545, 524, 628, 587, 849, 588,
        524, 588, 335, 289, 335, 719, 429, 429, 526, 545, 472, 545, 528, 302, 545, 544, 239, 239, 497,
        239, 836, 544, 525, 545, 545, 353, 447, 336, 544, 508, 702, 508, 508, 451, 546, 289, 546, 719,
    },
    {
        // bold
        299, 391, 447, 719, 597, 860, 748, 263, 392, 392, 449, 719, 326, 356, 326, 313, 597, 597, 597,
        597, 597, 597, 597, 597, 597, 597, 343, 343, 719, 719, 719, 498, 858, 664, 654, 630, 712, 586,
        586, 705, 718, 319, 319, 665, 547, 854, 718, 730, 629, 730, 661, 618, 585, 697, 664, 947, 662,
        621, 622, 392, 313, 392, 719, 429, 429, 579, 615, 509, 615, 582, 373, 615, 611, 294, 294, 571,
        294, 894, 611, 590, 615, 615, 423, 511, 410, 611, 560, 793, 554, 560, 500, 611, 313, 611, 719,
    },
};

// The advance of the character that starts with byte c, as a fraction of the line height.
float AdvanceOf(char c, bool bold) {
    const int code = static_cast<unsigned char>(c);
    if (code < FIRST_PRINTABLE || code > LAST_PRINTABLE)
        return bold ? HeadlessRenderBackend::OTHER_BOLD_CHAR_WIDTH_PER_SIZE
                    : HeadlessRenderBackend::OTHER_CHAR_WIDTH_PER_SIZE;
    return static_cast<float>(ADVANCES[bold ? 1 : 0][code - FIRST_PRINTABLE]) / 1000.0f;
}

}  // namespace

HeadlessRenderBackend::HeadlessRenderBackend(Vec2 screenSize) : _screenSize(screenSize) {}

void HeadlessRenderBackend::PointStore::NextBlock(size_t count) {
    // The block being filled is taken when there is none yet; else the one after it.
    size_t next = _at == nullptr ? 0 : _block + 1;
    while (next < _blocks.size() && _blocks[next].capacity < count) ++next;
    if (next == _blocks.size()) {
        Block& fresh = _blocks.emplace_back();
        fresh.capacity = std::max(BLOCK_POINTS, count);
        fresh.points = std::make_unique<Vec2[]>(fresh.capacity);
    }
    _block = next;
    _at = _blocks[next].points.get();
    _end = _at + _blocks[next].capacity;
}

void HeadlessRenderBackend::PointStore::Clear() {
    _block = 0;
    _at = _blocks.empty() ? nullptr : _blocks[0].points.get();
    _end = _blocks.empty() ? nullptr : _at + _blocks[0].capacity;
}

void HeadlessRenderBackend::BeginFrame(Color clear) {
    // A frame that was begun and never ended is thrown away, as a real screen would never show it.
    _current.count = 0;
    _current.points.Clear();
    _current.clear = clear;
    _inFrame = true;
}

void HeadlessRenderBackend::EndFrame() {
    std::swap(_current, _last);
    _current.count = 0;
    _current.points.Clear();
    _inFrame = false;
    ++_finishedFrames;
}

void HeadlessRenderBackend::AddSlot() {
    // Room for a label up front; a slot keeps what it grew to, so once a fight has gone on a while
    // slots that change kind from frame to frame no longer allocate.
    _current.calls.emplace_back().text.reserve(32);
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
        PointsOf(*call, 1)[0] = center;
        call->radius = radius;
    }
}

void HeadlessRenderBackend::DrawCircle(Vec2 center, float radius, Color c, float thickness) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawCircle, c)) {
        PointsOf(*call, 1)[0] = center;
        call->radius = radius;
        call->thickness = thickness;
    }
}

void HeadlessRenderBackend::FillPolygon(std::span<const Vec2> points, Color c) {
    if (DrawCall* call = Record(DrawCall::EKind::FillPolygon, c)) {
        // A loop, not a copy call: most polygons are a handful of corners.
        Vec2* to = PointsOf(*call, points.size()).data();
        for (size_t k = 0; k < points.size(); ++k) to[k] = points[k];
    }
}

void HeadlessRenderBackend::DrawLine(Vec2 a, Vec2 b, Color c, float thickness) {
    if (DrawCall* call = Record(DrawCall::EKind::DrawLine, c)) {
        std::span<Vec2> ends = PointsOf(*call, 2);
        ends[0] = a;
        ends[1] = b;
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

Vec2 HeadlessRenderBackend::MeasureText(std::string_view text, float size, bool bold) {
    // Characters, not bytes: the game's texts hold multi-byte symbols.
    size_t lines = 1;
    float widest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (!IsUtf8Continuation(c)) {
            current += AdvanceOf(c, bold);
            widest = std::max(widest, current);
        }
    }
    return {widest * size, static_cast<float>(lines) * size};
}

void HeadlessRenderBackend::SetClip(std::optional<Rect> r) {
    if (DrawCall* call = Record(r ? DrawCall::EKind::SetClip : DrawCall::EKind::ClearClip, Color::Clear())) {
        if (r) call->rect = *r;
    }
}

bool HeadlessRenderBackend::SaveScreenshot(const std::string& /*path*/) {
    return false;
}

// The pointer leads into the last frame's slots, which EndFrame hands back for recording, so use
// it before the next frame ends.
const DrawCall* HeadlessRenderBackend::FindTextInLastFrame(std::string_view text) const {
    for (const DrawCall& call : LastFrame()) {
        if (call.kind == DrawCall::EKind::DrawText && call.text == text) return &call;
    }
    return nullptr;
}

}  // namespace engine
