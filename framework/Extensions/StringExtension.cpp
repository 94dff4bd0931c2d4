/*
 * Compares, splits, capitalises and parses text without using the locale: letter case is changed
 * for ASCII letters only, and other bytes pass through unchanged. IsMatchWith picks the comparison
 * for a match type. SplitCamelCase cuts the text into characters, runs two passes that insert
 * spaces, and joins the pieces. The pieces are views into the caller's text or literals, so
 * nothing is copied until Join.
 */
#include "framework/Extensions/StringExtension.h"

#include <charconv>
#include <cstddef>
#include <system_error>
#include <vector>

namespace Oxbrace {

namespace {

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = ToLowerAscii(c);
    return lowered;
}

// The length check comes first so that one index can serve both texts.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

// The camel-case split works on whole characters, so a multi-byte UTF-8 sequence is one unit and
// never has a space put inside it.
std::size_t CharLength(std::string_view text, std::size_t at) {
    // The lead byte tells the sequence's length; a stray continuation byte (0x80..0xBF) counts as
    // one character.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut off by the end of the text is shortened to the bytes left, which keeps
    // SplitChars within bounds.
    std::size_t available = text.size() - at;
    return length < available ? length : available;
}

std::vector<std::string_view> SplitChars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = CharLength(text, at);
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

// Digits, spaces, punctuation and multi-byte characters all count as not lower-case, so both
// passes treat them like capitals.
bool IsLower(std::string_view ch) {
    return ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z';
}

std::string Join(const std::vector<std::string_view>& chars) {
    std::string joined;
    for (std::string_view ch : chars) joined += ch;
    return joined;
}

// A space before a capital that starts a word after a run of capitals: "HPBar" -> "HP Bar".
std::vector<std::string_view> SpaceBeforeWordAfterCapitals(const std::vector<std::string_view>& in) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < in.size()) {
        // Needs two characters that are not lower-case and then one that is. In "HPBar" the window
        // H, P, B fails and P, B, a matches, so the space lands before B.
        if (i + 2 < in.size() && !IsLower(in[i]) && !IsLower(in[i + 1]) && IsLower(in[i + 2])) {
            out.insert(out.end(), {in[i], " ", in[i + 1], in[i + 2]});
            // Skipping all three loses no match, since neither of the later two could start one.
            i += 3;
        } else {
            out.push_back(in[i]);
            ++i;
        }
    }
    return out;
}

// A space after each lower-case letter that is followed by anything else: "playerHP" -> "player HP".
std::vector<std::string_view> SpaceAfterLowerRun(const std::vector<std::string_view>& in) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < in.size()) {
        // A digit also ends a lower-case run: "level2" becomes "level 2".
        if (i + 1 < in.size() && IsLower(in[i]) && !IsLower(in[i + 1])) {
            out.insert(out.end(), {in[i], " ", in[i + 1]});
            i += 2;
        } else {
            out.push_back(in[i]);
            ++i;
        }
    }
    return out;
}

bool IsNumberWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

bool IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly_IgnoreCase:
            return EqualsIgnoreCase(text, comparedString);
        case EStringMatchType::Contains:
            return Contains(text, comparedString, false);
        case EStringMatchType::Contains_IgnoreCase:
            return Contains(text, comparedString, true);
        // Shares its branch with default, so a value outside the enum is compared exactly.
        case EStringMatchType::Exactly:
        default:
            return text == comparedString;
    }
}

// An empty comparedString is found at position 0 and gives true.
bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase) {
    if (!ignoreCase) return text.find(comparedString) != std::string_view::npos;
    return ToLowerAscii(text).find(ToLowerAscii(comparedString)) != std::string::npos;
}

std::string SplitCamelCase(std::string_view camelCaseString) {
    if (camelCaseString.empty()) return {};
    // The order matters little to the result but each pass needs whole characters, so SplitChars
    // runs first. "playerHPBar" becomes "playerHP Bar", then "player HP Bar".
    std::string split = Join(SpaceAfterLowerRun(SpaceBeforeWordAfterCapitals(SplitChars(camelCaseString))));
    // Indexing is valid because the empty input has already returned, and the passes never remove
    // characters.
    split[0] = ToUpperAscii(split[0]);
    return split;
}

std::string CapitalizeFirstChar(std::string_view input) {
    std::string capitalised(input);
    if (!capitalised.empty()) capitalised[0] = ToUpperAscii(capitalised[0]);
    return capitalised;
}

// Returns 0 for text that is not a number, so a caller cannot tell a failure from a parsed zero.
float TryParseToFloat(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
    // from_chars takes no '+', and also reads "inf", "nan" and hexadecimal, which the invariant number
    // form does not.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return 0;
    }
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return 0;
    }
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // ptr != end refuses leftovers, as in "1.5-2", where parsing stops after 1.5. Empty text and
    // values outside float's range, such as "1e50", set error and give 0 too.
    if (error != std::errc{} || ptr != end) return 0;
    return value;
}

}  // namespace Oxbrace
