/*
 * Builds tweens that write to UI components. Most pass a getter and a setter to Tweens::To, while
 * the text tween drives a 0 to 1 ratio through Tweens::Float. The lambdas reach their target by
 * reference or raw pointer, so each tween is linked to that component and dies with it. A text
 * tween keeps its state in a TextReveal, which splits the old and new text once, then rebuilds the
 * label when the count of written letters changes.
 */
#include "engine/tween/UITweens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One fragment of a text: a letter (a whole UTF-8 character) or, in rich text, a colour tag.
struct TextFragment {
    // Byte offsets into the string that was split, which must stay unchanged while the fragments
    // are in use.
    size_t begin = 0;
    size_t length = 0;
    bool tag = false;
};

bool IsColourTag(std::string_view inside) {
    std::string lower(inside.substr(0, 7));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("color=") || lower.starts_with("/color") || lower.starts_with("#");
}

// In rich text "<color=red>Hi</color>" gives the tag {0, 11}, the letters {11, 1} and {12, 1}, and
// the tag {13, 8}.
void SplitText(std::string_view text, bool richText, std::vector<TextFragment>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // A '<' that is never closed, or that opens anything but a colour tag, falls through
            // and counts as a letter.
            if (close != std::string_view::npos && IsColourTag(text.substr(i + 1, close - i - 1))) {
                out.push_back({i, close - i + 1, true});
                i = close + 1;
                continue;
            }
        }
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter becomes one
        // fragment and is not cut in half.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        out.push_back({i, length, false});
        i += length;
    }
}

size_t LetterCount(const std::vector<TextFragment>& fragments) {
    return static_cast<size_t>(
        std::count_if(fragments.begin(), fragments.end(), [](const TextFragment& p) { return !p.tag; }));
}

// What a text tween keeps between steps; the text buffer is reused so a running tween does not
// allocate once its text has been written at full length.
struct TextReveal {
    Label* label = nullptr;
    std::string start;
    std::string end;
    bool richText = true;
    bool captured = false;
    std::vector<TextFragment> startFragments;
    std::vector<TextFragment> endFragments;
    size_t endLetters = 0;
    // No real count equals this, so the first Show writes the label even at zero letters.
    size_t shown = static_cast<size_t>(-1);
    std::string buffer;

    void Show(float ratio) {
        // Read once, on the first step: later steps overwrite the label, and a repeated loop must
        // still start from the original text.
        if (!captured) {
            captured = true;
            start = label->text;
            SplitText(start, richText, startFragments);
            SplitText(end, richText, endFragments);
            endLetters = LetterCount(endFragments);
            buffer.reserve(start.size() + end.size());
        }
        // Clamped because an ease may overshoot, and a negative ratio would turn into a huge
        // count. Halves round up: 5 letters at 0.5 give 3, so "World" over "Hello" shows "Worlo".
        auto count =
            static_cast<size_t>(std::lround(std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(endLetters)));
        if (count == shown) return;  // the label keeps its layout until a letter changes
        shown = count;
        buffer.clear();
        size_t letters = 0;
        for (const TextFragment& p : endFragments) {
            if (!p.tag && letters == count)
                continue;  // past the written part: only tags, to keep colours closed
            if (!p.tag) ++letters;
            buffer.append(end, p.begin, p.length);
        }
        letters = 0;
        // Old letters give way by position, the first `count` being skipped. Old tags are dropped,
        // so the remaining letters lose their own colours.
        for (const TextFragment& p : startFragments) {
            if (p.tag) continue;
            if (letters++ >= count) buffer.append(start, p.begin, p.length);
        }
        label->text.assign(buffer);
    }
};

}  // namespace

TweenHandle UITweens::DOAnchorPos(RectTransform& target, Vec2 end, float duration) {
    return Tweens::To([&target] { return target.AnchoredPosition(); },
                      [&target](Vec2 p) { target.SetAnchoredPosition(p); }, end, duration)
        .SetLink(target);
}

TweenHandle UITweens::DOAnchorPosX(RectTransform& target, float end, float duration) {
    return Tweens::To([&target] { return target.AnchoredPosition().x; },
                      [&target](float x) {
                          // The other axis is read afresh at each step, so a DOAnchorPosY tween
                          // can run at the same time without either undoing the other.
                          target.SetAnchoredPosition({x, target.AnchoredPosition().y});
                      },
                      end, duration)
        .SetLink(target);
}

TweenHandle UITweens::DOAnchorPosY(RectTransform& target, float end, float duration) {
    return Tweens::To([&target] { return target.AnchoredPosition().y; },
                      [&target](float y) {
                          target.SetAnchoredPosition({target.AnchoredPosition().x, y});
                      },
                      end, duration)
        .SetLink(target);
}

TweenHandle UITweens::DOSizeDelta(RectTransform& target, Vec2 end, float duration) {
    return Tweens::To([&target] { return target.SizeDelta(); }, [&target](Vec2 s) { target.SetSizeDelta(s); },
                      end, duration)
        .SetLink(target);
}

TweenHandle UITweens::DOFade(CanvasGroup& target, float endAlpha, float duration) {
    return Tweens::To([&target] { return target.alpha; }, [&target](float a) { target.alpha = a; }, endAlpha,
                      duration)
        .SetLink(target);
}

TweenHandle UITweens::DOFade(Graphic& target, float endAlpha, float duration) {
    return Tweens::To([&target] { return target.color.a; }, [&target](float a) { target.color.a = a; },
                      endAlpha, duration)
        .SetLink(target);
}

// Writes alpha too, so it competes with a DOFade running on the same graphic; the one applied last
// wins.
TweenHandle UITweens::DOColor(Graphic& target, Color end, float duration) {
    return Tweens::To([&target] { return target.color; }, [&target](Color c) { target.color = c; }, end,
                      duration)
        .SetLink(target);
}

TweenHandle UITweens::DOFillAmount(Image& target, float end, float duration) {
    return Tweens::To([&target] { return target.FillAmount(); },
                      [&target](float f) { target.SetFillAmount(f); }, end, duration)
        .SetLink(target);
}

TweenHandle UITweens::DOText(Label& target, std::string end, float duration, bool richText) {
    // Shared because std::function needs a copyable callable, and its copies must work on the same
    // state.
    auto reveal = std::make_shared<TextReveal>();
    reveal->label = &target;
    reveal->end = std::move(end);
    reveal->richText = richText;
    return Tweens::Float(0, 1, duration, [reveal](float ratio) { reveal->Show(ratio); }).SetLink(target);
}

}  // namespace engine
