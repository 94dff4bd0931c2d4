/*
 * Splits label text into segments, each a run of text in one colour or a line break. Both parse
 * entry points share ParseImpl, whose template flag decides whether angle brackets are looked at.
 * Open colour tags form a stack, and the top one colours the segments being written. StripTags
 * runs the same parser and joins the pieces.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

struct TagAction {
    bool close = false;  // </color>
    Color color;
};

// Only s is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::optional<Color> HexValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value.front() != '#') return std::nullopt;
    return Color::FromHex(value);
}

// What the inside of <...> means, or nothing when it is not one of our tags.
std::optional<TagAction> ReadTag(std::string_view tag) {
    if (tag.size() == 6 && StartsWithNoCase(tag, "/color")) return TagAction{true, {}};
    if (!tag.empty() && tag.front() == '#') {
        if (auto c = HexValue(tag)) return TagAction{false, *c};
        return std::nullopt;
    }
    if (StartsWithNoCase(tag, "color=")) {
        if (auto c = HexValue(tag.substr(6))) return TagAction{false, *c};
    }
    return std::nullopt;
}

template <bool RICH>
void ParseImpl(std::string_view text, std::vector<RichText::Segment>& out) {
    out.clear();
    static std::vector<Color> colors;  // reused: labels lay out again whenever their text changes
    colors.clear();
    auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    size_t start = 0;
    // Emits the text gathered since start in the colour now on top, so it has to run before the
    // colour stack changes or start moves on.
    auto flush = [&](size_t end) {
        if (end > start) out.push_back({text.substr(start, end - start), current(), false});
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // A backslash that is the last character has no 'n' after it and stays text.
        size_t breakLength = c == '\n' ? 1 : (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') ? 2 : 0;
        if (breakLength > 0) {
            flush(i);
            out.push_back({{}, current(), true});
            i += breakLength;
            start = i;
            continue;
        }
        if (RICH && c == '<') {
            size_t close = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the '>' means this one opens nothing. In "1 < 2 <#FF0000>x" the
            // first '<' finds the next at 6 and the '>' at 14, so it stays text and the scan goes
            // on.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                if (auto action = ReadTag(text.substr(i + 1, close - i - 1))) {
                    flush(i);
                    if (action->close) {
                        // A closing tag with no colour open changes nothing, but it is still
                        // dropped from the text.
                        if (!colors.empty()) colors.pop_back();
                    } else {
                        colors.push_back(action->color);
                    }
                    i = close + 1;
                    start = i;
                    continue;
                }
            }
        }
        ++i;
    }
    flush(text.size());
}

}  // namespace

void RichText::Parse(std::string_view text, std::vector<Segment>& out) {
    ParseImpl<true>(text, out);
}

void RichText::ParsePlain(std::string_view text, std::vector<Segment>& out) {
    ParseImpl<false>(text, out);
}

std::string RichText::StripTags(std::string_view text) {
    std::vector<Segment> segments;
    Parse(text, segments);
    std::string plain;
    for (const Segment& s : segments) {
        if (s.lineBreak)
            plain += '\n';
        else
            plain += s.text;
    }
    return plain;
}

}  // namespace engine
