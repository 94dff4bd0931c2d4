/*
 * Carries out the colour look-ups, random draws, brightness shifts and blends. Colorize has the
 * longest path: it clamps the blend amount, lets ColouredVersion build the fully coloured result
 * for the chosen mode, then lerps from the original to that result. Tint alone goes through hue,
 * saturation and brightness and back. Nothing here keeps state between calls; random numbers come
 * from engine::Random.
 */
#include "framework/Helper/ColorHelper.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Oxbrace {

namespace {

// s is 0 for a grey, and v is the largest channel.
struct Hsv {
    float h = 0, s = 0, v = 0;  // hue 0..1
};

// Finds the largest channel with strict comparisons, so a tie goes to red first, then to green.
// Alpha is not carried over.
Hsv RgbToHsv(engine::Color c) {
    float dominant = c.r, first = c.g, second = c.b, offset = 0;
    if (c.b > c.g && c.b > c.r) {
        dominant = c.b, first = c.r, second = c.g, offset = 4;
    } else if (c.g > c.r) {
        dominant = c.g, first = c.b, second = c.r, offset = 2;
    }
    Hsv hsv{0, 0, dominant};
    // Black leaves here, before the division by dominant.
    if (dominant == 0) return hsv;
    const float smallest = first > second ? second : first;
    const float spread = dominant - smallest;
    if (spread != 0) {
        hsv.s = spread / dominant;
        hsv.h = offset + (first - second) / spread;
    } else {
        hsv.h = offset + (first - second);
    }
    hsv.h /= 6;
    // A red with more blue than green comes out negative: (1, 0, 0.5) gives -0.5 / 6, wrapped to
    // about 0.917.
    if (hsv.h < 0) hsv.h += 1;
    return hsv;
}

// Not clamped, so a value above 1 gives channels above 1.
engine::Color HsvToRgb(Hsv hsv) {
    if (hsv.s == 0) return {hsv.v, hsv.v, hsv.v, 1};
    const float sector = hsv.h * 6;
    const float whole = std::floor(sector);
    const float fraction = sector - whole;
    const float p = hsv.v * (1 - hsv.s);
    const float q = hsv.v * (1 - hsv.s * fraction);
    const float t = hsv.v * (1 - hsv.s * (1 - fraction));
    // A hue of 1 makes whole 6, which folds back to sector 0, the same red as hue 0.
    int index = static_cast<int>(whole) % 6;
    if (index < 0) index += 6;
    switch (index) {
        case 0:
            return {hsv.v, t, p, 1};
        case 1:
            return {q, hsv.v, p, 1};
        case 2:
            return {p, hsv.v, t, 1};
        case 3:
            return {p, q, hsv.v, 1};
        case 4:
            return {t, p, hsv.v, 1};
        default:
            return {hsv.v, p, q, 1};
    }
}

engine::Color Add(engine::Color a, engine::Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

engine::Color ColouredVersion(engine::Color o, engine::Color t, ColorHelper::ColoringMode mode) {
    using Mode = ColorHelper::ColoringMode;
    switch (mode) {
        case Mode::Tint: {
            const Hsv original = RgbToHsv(o);
            const Hsv target = RgbToHsv(t);
            // Original (0.5, 0.25, 0.25) with target (0, 1, 0) keeps brightness 0.5 and takes the
            // green hue, giving (0, 0.5, 0). HsvToRgb sets alpha to 1, so alpha is put in
            // afterwards.
            engine::Color tinted = HsvToRgb({target.h, target.s, original.v * target.v});
            tinted.a = o.a * t.a;
            return tinted;
        }
        case Mode::Multiply:
            return o * t;
        case Mode::Replace:
            return t;
        case Mode::ReplaceKeepAlpha:
            return {t.r, t.g, t.b, o.a};
        case Mode::Add:
            return Add(o, t);
    }
    // Reached only by a mode value outside the enumeration.
    return {1, 1, 1, 1};
}

}  // namespace

engine::Color ColorHelper::GetColorAt(int index) {
    if (index < 0 || index >= NAMED_COLOR_COUNT) return White;
    return NAMED_COLORS[static_cast<size_t>(index)];
}

bool ColorHelper::TryGetColorAt(int index, engine::Color& color) {
    color = GetColorAt(index);
    return index >= 0 && index < NAMED_COLOR_COUNT;
}

engine::Color ColorHelper::RandomColor() {
    // An index equal to NAMED_COLOR_COUNT would come back as White, not read past the table.
    return GetColorAt(engine::Random::Range(0, NAMED_COLOR_COUNT));
}

engine::Color ColorHelper::GetRandomColor(engine::Color /*color*/, engine::Color min, engine::Color max) {
    const float r = engine::Random::Range(min.r, max.r);
    const float g = engine::Random::Range(min.g, max.g);
    const float b = engine::Random::Range(min.b, max.b);
    const float a = engine::Random::Range(min.a, max.a);
    return {r, g, b, a};
}

engine::Color ColorHelper::GetLighterColor(engine::Color color) {
    return GetColorWithBrightnessOffset(color, LIGHT_OFFSET);
}

engine::Color ColorHelper::GetDarkerColor(engine::Color color) {
    return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET);
}

engine::Color ColorHelper::GetColorWithBrightnessOffset(engine::Color color, float offset) {
    return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

engine::Color ColorHelper::Colorize(engine::Color originalColor, engine::Color targetColor,
                                    ColoringMode coloringMode, float lerpAmount) {
    float k = lerpAmount;
    // Clamping keeps the result between the two colours instead of extrapolating beyond them.
    if (k < 0) k = 0;
    if (k > 1) k = 1;
    return engine::Color::Lerp(originalColor, ColouredVersion(originalColor, targetColor, coloringMode), k);
}

}  // namespace Oxbrace
