/*
 * Provides a float colour with blending and named constants, and a four-byte colour made from it.
 * The inline operations return new values and do not clamp, so a result can leave the 0..1 range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Linear 0..1 colour with alpha, as the game's colour fields hold it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // Divides by 255 so that the largest byte gives exactly 1: (255, 0, 51) becomes (1, 0, 0.2,
    // 1).
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Blends alpha like the other channels. t is not limited: from black to white, t = 2 gives 2
    // in r, g and b.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Alpha is multiplied too, so two colours with alpha 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nothing for any other text.
    static std::optional<Color> FromHex(std::string_view hex);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c);
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
