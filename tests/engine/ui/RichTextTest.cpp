#include "tests/engine/ui/UIFixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace uitest {
namespace {

// "text" for the label's colour, "[RRGGBB]text" or "[RRGGBBAA]text" for a tag's, "/" for a line
// break; neighbouring text of one colour is joined.
std::vector<std::string> Describe(std::string_view text) {
    std::vector<RichText::Segment> segments;
    RichText::Parse(text, segments);
    std::vector<std::string> out;
    std::optional<Color> last;
    bool lastWasText = false;
    for (const auto& s : segments) {
        if (s.lineBreak) {
            out.emplace_back("/");
            lastWasText = false;
            continue;
        }
        // The flag does two jobs: it stops text being joined across a line break, and it keeps
        // back() from being called on an empty list when the first segment has no colour, which
        // would equal the initial empty value of last.
        if (lastWasText && s.color == last) {
            out.back() += s.text;
            continue;
        }
        std::string prefix;
        if (s.color) {
            Color32 c = Color32::From(*s.color);
            char buf[16];
            // Full alpha is written in the short form, so a tag that spells out FF as its alpha
            // would look the same as one with six digits.
            if (c.a == 255)
                std::snprintf(buf, sizeof buf, "[%02X%02X%02X]", c.r, c.g, c.b);
            else
                std::snprintf(buf, sizeof buf, "[%02X%02X%02X%02X]", c.r, c.g, c.b, c.a);
            prefix = buf;
        }
        out.push_back(prefix + std::string(s.text));
        last = s.color;
        lastWasText = true;
    }
    return out;
}

TEST(RichText, ParsesTheColourTagsAndLineBreaksAndLeavesAnythingElseAsText) {
    using V = std::vector<std::string>;
    // The rows pin down these rules: a closing tag returns to the colour outside it, a colour
    // carries over a line break, an unclosed tag holds to the end, and a closing tag with nothing
    // open vanishes. A backslash followed by n breaks the line just as a real newline does.
    struct Case {
        const char* text;
        V expected;
    } cases[] = {
        {"plain", {"plain"}},
        {"a<color=#FF0000>red</color>b", {"a", "[FF0000]red", "b"}},
        {"<#00ff00>green</color>", {"[00FF00]green"}},
        {"<#FF0000>r<#0000FF>b</color>r</color>n", {"[FF0000]r", "[0000FF]b", "[FF0000]r", "n"}},
        {"<COLOR=#FF0000>a</Color>", {"[FF0000]a"}},
        {"<color=\"#FF0000\">q", {"[FF0000]q"}},
        {"<#FF000080>half", {"[FF000080]half"}},
        {"one\ntwo", {"one", "/", "two"}},
        {"one\\ntwo", {"one", "/", "two"}},
        {"<#FF0000>a\nb</color>", {"[FF0000]a", "/", "[FF0000]b"}},
        {"</color>stray", {"stray"}},
        // malformed or foreign tags are shown as they are
        {"<color=#12>x", {"<color=#12>x"}},
        {"<color=red>x", {"<color=red>x"}},
        {"<#GGGGGG>x", {"<#GGGGGG>x"}},
        {"<color>x</color >", {"<color>x</color >"}},
        {"<b>bold</b>", {"<b>bold</b>"}},
        {"a < b > c", {"a < b > c"}},
        {"<#FF0000", {"<#FF0000"}},
        {"x<<#FF0000>y", {"x<", "[FF0000]y"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.text), c.expected) << c.text;
    // The typed backslash and n come back as a real newline; they are not left as two characters.
    EXPECT_EQ(RichText::StripTags("<#FF0000>Lv</color> 5\\nmax"), "Lv 5\nmax");
}

class LabelTest : public UIFixture {
protected:
    LabelTest() {
        canvas = &MakeCanvas();
        // 400 x 200 units: 200 x 100 pixels from (170, 535). A 40-unit font is 20 pixels high and,
        // headless, each character as wide as the window's font draws it ("Hello" 43.52 pixels).
        label = &MakeRect("Label", *canvas, {}, {400, 200}).gameObject().AddComponent<Label>();
        label->fontSize = 40;
    }
    struct Drawn {
        std::string text;
        Rect box;
        Color color;
        bool operator==(const Drawn& o) const {
            return text == o.text && color == o.color && NearlyEqual(box.Min(), o.box.Min(), 0.01f) &&
                   NearlyEqual(box.Size(), o.box.Size(), 0.01f);
        }
    };
    std::vector<Drawn> TextCalls() {
        Frame();
        std::vector<Drawn> out;
        for (const DrawCall& call : Backend().LastFrame())
            if (call.kind == DrawCall::EKind::DrawText)
                out.push_back({call.text, call.rect, call.style.color});
        return out;
    }
    RectTransform* canvas = nullptr;
    Label* label = nullptr;
};

TEST_F(LabelTest, WrapsAtTheBoxWidthAndDrawsEachColourRunWhereItsLineIsAligned) {
    label->text = "<#FF0000>Hello</color> world again and again";
    const Color red = Color::FromBytes(255, 0, 0);
    // Line one is 187.08 pixels, line two 47.6; both centred, the pair centred in the box's 100 pixels.
    std::vector<Drawn> expected{
        {"Hello", {176.46f, 565, 43.52f, 20}, red},
        {" world again and ", {219.98f, 565, 149.02f, 20}, Color::White()},
        {"again", {246.2f, 585, 47.6f, 20}, Color::White()},
    };
    EXPECT_EQ(TextCalls(), expected);

    label->hAlign = EHAlign::Left;
    label->vAlign = EVAlign::Top;
    label->wrap = false;
    label->text = "ab\\n<#FF0000>cd";
    label->color = Color::White().WithAlpha(0.5f);
    expected = {{"ab", {170, 535, 21.42f, 20}, Color::White().WithAlpha(0.5f)},
                {"cd", {170, 555, 20.34f, 20}, red.WithAlpha(0.5f)}};
    EXPECT_EQ(TextCalls(), expected);
    EXPECT_EQ(label->LineCount(), 2);
}

TEST_F(LabelTest, AutoSizePicksTheLargestSizeThatFits) {
    label->autoSize = true;
    label->fontSizeMin = 10;
    label->fontSizeMax = 100;
    label->wrap = false;
    label->text = "0123456789";  // ten digits of 0.546 of the size in 200 pixels: 36 pixels at most
    TextCalls();
    EXPECT_EQ(label->DrawnPixelSize(), 36);
    label->text = std::string(100, 'x');  // too long even at the minimum, which it then keeps
    TextCalls();
    EXPECT_EQ(label->DrawnPixelSize(), 5);
}

}  // namespace
}  // namespace uitest
