/*
 * Lays text out into coloured runs and draws each visible run at an explicit pixel position. Draw
 * passes a size request to EnsureLayout, which calls Layout again only when one of the recorded
 * inputs differs, or many times over when auto-size searches for a fitting size. Layout leaves its
 * result in _runs, _runCount and _lineWidths, and these together with _laidSize feed Fits, Draw
 * and DrawnTextBounds. Alignment and colour are applied at draw time, so changing them needs no
 * new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Joins a fragment to the last run when line and colour match and it starts where that run ends,
// so a line of one colour costs one draw call. The current line's index equals the number of
// finished lines, because a width is pushed only when its line ends.
void Label::AddToRun(std::string_view fragment, float width, float x, const std::optional<Color>& runColor) {
    const int line = static_cast<int>(_lineWidths.size());
    if (_runCount > 0) {
        Run& last = _runs[_runCount - 1];
        if (last.line == line && last.color == runColor && std::fabs(last.x + last.width - x) < 0.01f) {
            last.text += fragment;
            last.width += width;
            return;
        }
    }
    // _runs never shrinks: entries from _runCount on are leftovers whose strings get reused, so
    // loops must stop at _runCount, not at _runs.size().
    if (_runCount == _runs.size()) _runs.emplace_back();
    Run& run = _runs[_runCount++];
    run.text.assign(fragment);
    run.x = x;
    run.width = width;
    run.line = line;
    run.color = runColor;
}

void Label::Layout(IRenderBackend& backend, float pixelSize, float boxWidth) {
    _runCount = 0;
    _lineWidths.clear();
    if (richText)
        RichText::Parse(text, _segments);
    else
        RichText::ParsePlain(text, _segments);

    const float spaceWidth = backend.MeasureText(" ", pixelSize, bold).x;
    float x = 0, contentWidth = 0;
    bool wrapped = false;  // the line began at an automatic break: its leading spaces are dropped
    auto endLine = [&](bool automatic) {
        // The recorded width ends at the last word, so trailing spaces don't shift centred or
        // right-aligned lines.
        _lineWidths.push_back(contentWidth);
        x = contentWidth = 0;
        wrapped = automatic;
    };
    for (const RichText::Segment& segment : _segments) {
        if (segment.lineBreak) {
            endLine(false);
            continue;
        }
        std::string_view rest = segment.text;
        while (!rest.empty()) {
            const bool spaces = rest.front() == ' ';
            // Cuts the segment into alternating stretches of spaces and non-spaces: "ab  cd" gives
            // "ab", two spaces, "cd".
            size_t length = 0;
            while (length < rest.size() && (rest[length] == ' ') == spaces) ++length;
            std::string_view fragment = rest.substr(0, length);
            rest.remove_prefix(length);
            if (spaces) {
                // Skipping leaves x at 0. After an explicit break wrapped is false, so indentation
                // there survives.
                if (x == 0 && wrapped) continue;
                float width = spaceWidth * static_cast<float>(length);
                AddToRun(fragment, width, x, segment.color);
                x += width;
                continue;
            }
            float width = backend.MeasureText(fragment, pixelSize, bold).x;
            // With a box 100 wide and x at 60, a word of 45 reaches 105 and moves to a new line,
            // where endLine has reset x to 0. A word wider than the box overflows: the
            // contentWidth test stops it from leaving an empty line before it.
            if (wrap && contentWidth > 0 && x + width > boxWidth + 0.5f) endLine(true);
            AddToRun(fragment, width, x, segment.color);
            x += width;
            contentWidth = x;
        }
    }
    endLine(false);
}

// Judges the line widths of the latest Layout, so that call must have used the same pixelSize. The
// width test still matters with wrapping on, since a single long word can exceed the box.
bool Label::Fits(float pixelSize, const Rect& box) const {
    float height = static_cast<float>(_lineWidths.size()) * pixelSize * lineSpacing;
    float widest = _lineWidths.empty() ? 0 : *std::max_element(_lineWidths.begin(), _lineWidths.end());
    return height <= box.height + 0.5f && widest <= box.width + 0.5f;
}

void Label::EnsureLayout(IRenderBackend& backend, float pixelSize, const Rect& box) {
    // The box height matters only to auto-size.
    Vec2 boxKey{box.width, autoSize ? box.height : 0};
    bool same = _laidText == text && _laidRequestedSize == pixelSize && _laidBox == boxKey &&
                _laidWrap == wrap && _laidRich == richText && _laidBold == bold &&
                _laidAutoSize == autoSize && _laidMin == fontSizeMin && _laidMax == fontSizeMax &&
                _laidSpacing == lineSpacing;
    if (same) return;
    _laidText = text;
    _laidRequestedSize = pixelSize;
    _laidBox = boxKey;
    _laidWrap = wrap;
    _laidRich = richText;
    _laidBold = bold;
    _laidAutoSize = autoSize;
    _laidMin = fontSizeMin;
    _laidMax = fontSizeMax;
    _laidSpacing = lineSpacing;

    if (!autoSize) {
        _laidSize = pixelSize;
        Layout(backend, pixelSize, box.width);
        return;
    }
    // pixelSize is then the canvas-to-pixel factor: search the largest whole pixel size that fits.
    int lo = std::max(1, static_cast<int>(std::lround(fontSizeMin * pixelSize)));
    // If the maximum lies below the minimum, the minimum wins.
    int hi = std::max(lo, static_cast<int>(std::lround(fontSizeMax * pixelSize)));
    // Stays the answer when no size fits; the text then overflows at the minimum.
    int best = lo;
    // Binary search, assuming that any size below a fitting one fits too: for 18 to 72 it tries
    // 45, then goes on in 46 to 72 if that fits or in 18 to 44 if not.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        Layout(backend, static_cast<float>(mid), box.width);
        if (Fits(static_cast<float>(mid), box)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    _laidSize = static_cast<float>(best);
    // The last size tried need not be the best one, so the runs are rebuilt to match _laidSize.
    Layout(backend, _laidSize, box.width);
}

// Text taller than the box spills over: with box.y 100, height 40 and total 60, middle alignment
// gives 90, 10 pixels above the box.
float Label::Placement::Top(float total) const {
    return vAlign == EVAlign::Top      ? box.y
           : vAlign == EVAlign::Bottom ? box.y + box.height - total
                                       : box.y + (box.height - total) / 2;
}

float Label::Placement::LineLeft(float lineWidth) const {
    return hAlign == EHAlign::Left    ? box.x
           : hAlign == EHAlign::Right ? box.x + box.width - lineWidth
                                      : box.x + (box.width - lineWidth) / 2;
}

std::optional<Rect> Label::DrawnTextBounds() const {
    if (!_drawn) return std::nullopt;
    const Placement& at = *_drawn;
    // Starts inverted, so a text whose lines all have zero width ends with right <= left and
    // reports no bounds.
    float left = at.box.x + at.box.width, right = at.box.x;
    for (float lineWidth : _lineWidths) {
        if (lineWidth <= 0) continue;
        left = std::min(left, at.LineLeft(lineWidth));
        right = std::max(right, at.LineLeft(lineWidth) + lineWidth);
    }
    if (right <= left) return std::nullopt;
    // Uses the spacing recorded with the layout, as lineSpacing may have been changed since the
    // draw.
    const float total = static_cast<float>(_lineWidths.size()) * _laidSize * _laidSpacing;
    return Rect{left, at.Top(total), right - left, total};
}

void Label::Draw(UIDrawContext& context) {
    // Cleared first so that each early return below leaves DrawnTextBounds empty.
    _drawn.reset();
    if (text.empty()) return;
    const Rect& box = context.screenRect;
    float request =
        autoSize ? context.pixelsPerUnit : std::max(1.0f, std::round(fontSize * context.pixelsPerUnit));
    // Done before the alpha test, so the line count and pixel size are current even for a fully
    // transparent label.
    EnsureLayout(*context.backend, request, box);

    const Color base = DrawColor(context);
    if (base.a <= 0) return;
    const Placement& at = _drawn.emplace(Placement{box, hAlign, vAlign});
    const float lineHeight = _laidSize * lineSpacing;
    const float top = at.Top(static_cast<float>(_lineWidths.size()) * lineHeight);

    TextStyle style;
    style.size = _laidSize;
    // Runs already carry their final position, so the backend must not align or wrap them again.
    style.hAlign = EHAlign::Left;
    style.vAlign = EVAlign::Top;
    style.wrap = false;
    style.bold = bold;
    for (size_t i = 0; i < _runCount; ++i) {
        const Run& run = _runs[i];
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        const float runLeft = at.LineLeft(_lineWidths[static_cast<size_t>(run.line)]);
        // A tag's colour replaces the label's, but its alpha is multiplied by the base alpha, so
        // tagged text fades with the rest.
        style.color =
            run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} : base;
        context.backend->DrawText(
            run.text,
            {runLeft + run.x, top + static_cast<float>(run.line) * lineHeight, run.width, lineHeight}, style);
    }
}

}  // namespace engine
