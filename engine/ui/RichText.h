#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The rich text the game's labels use: colour tags and line breaks.
//   <color=#RRGGBB> or <color=#RRGGBBAA> (quotes around the value allowed), <#RRGGBB>, </color>
//   a line break: '\n' or the two characters backslash and 'n', as typed into a text field
// Tag names ignore case. Anything else in angle brackets, or a tag with a bad colour, is plain text.
class RichText {
public:
    struct Segment {
        std::string_view text;       // a view into the parsed text; empty for a line break
        std::optional<Color> color;  // none: the label's own colour
        bool lineBreak = false;

        bool operator==(const Segment&) const = default;
    };

    // Clears out and fills it; consecutive text of one colour may come as one or more segments.
    static void Parse(std::string_view text, std::vector<Segment>& out);
    // Only line breaks are read; angle brackets are text.
    static void ParsePlain(std::string_view text, std::vector<Segment>& out);
    // The visible text: tags removed, line breaks as '\n'.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
