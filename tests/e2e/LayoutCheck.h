#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/FigurePicture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/GameRun.h"

namespace e2e {

// What a player reads off a drawn screen, checked for every text under a view: the text lies inside
// its own box, its parent's rectangle and the screen; no button, picture drawn after it, other text
// or unit figure lies over it; and it stands out from the picture right behind it. Run it after a
// frame has been drawn; it reads where that frame put each text and figure. Each fault names the
// text, what is wrong and the rectangles.
class LayoutCheck {
public:
    // WCAG's least contrast for large text: below it a caption is hard to read on its face.
    static constexpr float MIN_CONTRAST = 3.0f;

    static std::vector<std::string> FaultsUnder(const engine::GameObject& root) {
        LayoutCheck check;
        check.Collect(root.transform(), 1, std::nullopt);
        check.Judge();
        return check._faults;
    }

    // Whether two screen rectangles share more than an edge or an anti-aliased sliver.
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b) { return Overlap(a, b).has_value(); }

    static float Contrast(engine::Color a, engine::Color b) {
        float la = Luminance(a), lb = Luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }

private:
    struct Text {
        const engine::Label* label;
        engine::Rect bounds;  // the drawn lines, within any clip
        std::optional<engine::Color> behind;
        size_t facesBefore;  // the pictures drawn before it; the later ones are drawn over it
    };
    struct Shown {
        const engine::GameObject* object;
        engine::Rect rect;
    };
    struct Face {
        const engine::GameObject* object;
        engine::Rect rect;
        engine::Color color;
    };

    static float Luminance(engine::Color c) {
        auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    }
    static std::optional<engine::Rect> Overlap(const engine::Rect& a, const engine::Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        // Touching edges and anti-aliasing slivers are not an overlap a player sees.
        if (x1 - x0 <= 1 || y1 - y0 <= 1) return std::nullopt;
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float SLACK = 1;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.width <= outer.x + outer.width + SLACK &&
               inner.y + inner.height <= outer.y + outer.height + SLACK;
    }
    static std::string Describe(const engine::Rect& r) {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "(" + n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + ")";
    }
    static bool IsUnder(const engine::GameObject& child, const engine::GameObject& ancestor) {
        return child.transform().IsChildOf(ancestor.transform());
    }

    // Visits the drawn tree in draw order, keeping the canvas groups' alpha and the clip in force.
    void Collect(const engine::Transform& t, float alpha, std::optional<engine::Rect> clip) {
        const engine::GameObject& go = t.gameObject();
        if (!go.ActiveInHierarchy()) return;
        auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
        if (!rect) return;
        if (const engine::CanvasGroup* group = rect->AttachedGroup())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        if (alpha <= 0.01f) return;
        if (rect->AttachedMask()) {
            engine::Rect mask = rect->ScreenRect();
            clip = clip ? Overlap(*clip, mask).value_or(engine::Rect{}) : mask;
        }
        if (clip && (clip->width <= 0 || clip->height <= 0)) return;

        if (const auto* label = go.GetComponent<engine::Label>()) {
            std::optional<engine::Rect> drawn = label->DrawnTextBounds();
            if (drawn && !label->PlainText().empty() && label->color.a * alpha > 0.05f) {
                std::optional<engine::Rect> seen = clip ? Overlap(*drawn, *clip) : drawn;
                if (seen) _texts.push_back({label, *seen, FaceBehind(seen->Center()), _faces.size()});
            }
        }
        if (const auto* image = go.GetComponent<engine::Image>()) {
            engine::Color c = image->color * image->sprite.color;
            // Only what mostly hides what is under it sets the colour a text is read against; a figure
            // drawn from a look covers its figure, not its rectangle.
            const bool figure =
                dynamic_cast<const engine::FigurePicture*>(image->sprite.picture.get()) != nullptr;
            if (c.a * alpha >= 0.6f && !figure) _faces.push_back({&go, ShownRect(go), c});
        }
        if (const auto* figure = go.GetComponent<engine::SkeletonGraphic>())
            if (auto drawn = figure->DrawnBounds()) _figures.push_back({&go, *drawn});
        if (go.GetComponent<engine::Button>()) _buttons.push_back({&go, ShownRect(go)});
        for (const engine::Transform* child : t.Children()) Collect(*child, alpha, clip);
    }

    std::optional<engine::Color> FaceBehind(engine::Vec2 at) const {
        for (auto it = _faces.rbegin(); it != _faces.rend(); ++it)
            if (it->rect.Contains(at)) return it->color;
        return std::nullopt;
    }

    void Fault(const engine::Label& label, const std::string& what) {
        _faults.push_back(label.gameObject().Path() + " \"" + label.PlainText() + "\": " + what);
    }

    void Judge() {
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height())};
        for (size_t i = 0; i < _texts.size(); ++i) {
            const Text& text = _texts[i];
            const engine::GameObject& go = text.label->gameObject();
            if (const engine::GameObject* parent = go.ParentObject();
                parent && dynamic_cast<const engine::RectTransform*>(&parent->transform())) {
                engine::Rect outer = ShownRect(*parent);
                if (!Inside(text.bounds, outer))
                    Fault(*text.label, "text " + Describe(text.bounds) + " runs out of its parent " +
                                           parent->Name() + " " + Describe(outer));
            }
            const engine::Rect box = ShownRect(go);
            if (!Inside(text.bounds, box))
                Fault(*text.label,
                      "text " + Describe(text.bounds) + " spills out of its own box " + Describe(box));
            if (!Inside(text.bounds, screen))
                Fault(*text.label, "text " + Describe(text.bounds) + " runs off the screen");
            for (const Shown& button : _buttons) {
                if (IsUnder(go, *button.object)) continue;
                if (auto o = Overlap(text.bounds, button.rect))
                    Fault(*text.label,
                          "covered by the button " + button.object->Path() + " at " + Describe(*o));
            }
            for (size_t f = text.facesBefore; f < _faces.size(); ++f) {
                if (auto o = Overlap(text.bounds, _faces[f].rect))
                    Fault(*text.label,
                          "covered by the picture " + _faces[f].object->Path() + " at " + Describe(*o));
            }
            for (const Shown& figure : _figures) {
                if (auto o = Overlap(text.bounds, figure.rect))
                    Fault(*text.label,
                          "covered by the figure " + figure.object->Path() + " at " + Describe(*o));
            }
            for (size_t j = i + 1; j < _texts.size(); ++j) {
                if (auto o = Overlap(text.bounds, _texts[j].bounds))
                    Fault(*text.label, "runs into the text " + _texts[j].label->gameObject().Path() + " at " +
                                           Describe(*o));
            }
            if (text.behind) {
                float contrast = Contrast(text.label->color, *text.behind);
                if (contrast < MIN_CONTRAST)
                    Fault(*text.label, "hard to read on its face: contrast " + std::to_string(contrast));
            }
        }
    }

    std::vector<Text> _texts;
    std::vector<Shown> _buttons;
    std::vector<Shown> _figures;
    std::vector<Face> _faces;
    std::vector<std::string> _faults;
};

}  // namespace e2e
