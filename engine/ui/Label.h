#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// Text in the element's rectangle: wrapped at its width, aligned, with the colour tags of RichText.
// The layout is kept until the text, the size or the rectangle changes, so a steady label costs
// only its draw calls. Labels let the pointer through unless raycastTarget is set, so a caption
// never steals a press from the control beneath it.
class Label : public Graphic {
public:
    std::string text;
    float fontSize = 36;  // canvas units: the height of one line
    EHAlign hAlign = EHAlign::Center;
    EVAlign vAlign = EVAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    // Shrinks (or grows) the size within these bounds to the largest that fits the rectangle.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float lineSpacing = 1;  // line height as a multiple of the size

    Label() { raycastTarget = false; }

    // What the last draw used: the pixel size (after auto-size) and the number of lines.
    float DrawnPixelSize() const { return _laidSize; }
    int LineCount() const { return static_cast<int>(_lineWidths.size()); }
    std::string PlainText() const { return richText ? RichText::StripTags(text) : text; }
    // Where the last draw put the text's lines, in screen pixels; empty when it drew nothing.
    std::optional<Rect> DrawnTextBounds() const;

    void Draw(UIDrawContext& context) override;

private:
    struct Run {
        std::string text;
        float x = 0;  // from the line's start, pixels
        float width = 0;
        int line = 0;
        std::optional<Color> color;
    };

    void EnsureLayout(IRenderBackend& backend, float pixelSize, const Rect& box);
    void Layout(IRenderBackend& backend, float pixelSize, float boxWidth);
    bool Fits(float pixelSize, const Rect& box) const;
    void AddToRun(std::string_view fragment, float width, float x, const std::optional<Color>& runColor);

    std::vector<RichText::Segment> _segments;
    std::vector<Run> _runs;
    size_t _runCount = 0;
    std::vector<float> _lineWidths;
    // Where the last draw that showed the text placed it: the box and the alignment then.
    struct Placement {
        Rect box;
        EHAlign hAlign;
        EVAlign vAlign;
        float Top(float total) const;  // of lines `total` pixels high together
        float LineLeft(float lineWidth) const;
    };
    std::optional<Placement> _drawn;

    // What the layout was made for.
    std::string _laidText;
    float _laidRequestedSize = -1;
    float _laidSize = 0;
    Vec2 _laidBox{-1, -1};
    bool _laidWrap = false, _laidRich = false, _laidBold = false, _laidAutoSize = false;
    float _laidMin = 0, _laidMax = 0, _laidSpacing = 0;
};

}  // namespace engine
