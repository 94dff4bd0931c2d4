/*
 * Holds the named colour constants, the index table over them and the declarations of the random,
 * brightness and blending operations, all static, so no object is needed. The constants and the
 * table are compile-time values, and each constant stands once in the table, in declaration order.
 * An index is resolved by GetColorAt, which TryGetColorAt and RandomColor also go through, so the
 * table's order decides what an index means. Adding a colour touches the constant, the table, the
 * count and, if positions move, the static_assert.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"

namespace Oxbrace {

// Colour arithmetic, blending and the named web colours. No operation clamps a channel unless it says so.
struct ColorHelper {
    // Chooses how Colorize builds the coloured version before blending toward it. The values are
    // written out on a fixed 32-bit base, so a mode held as a number keeps its meaning if the
    // members are reordered.
    enum class ColoringMode : int32_t {
        // Takes hue and saturation from the target and multiplies the two brightnesses, each being
        // the largest channel; alpha is multiplied too. A grey target therefore drains the
        // original of colour.
        Tint = 0,
        // Uses the engine's product of the two colours directly, with no step through hue and
        // saturation.
        Multiply = 1,
        // Takes the whole target, alpha included, so a transparent target fades the result out as
        // the blend amount rises.
        Replace = 2,
        // Takes red, green and blue from the target and alpha from the original, so a see-through
        // original stays as see-through as it was.
        ReplaceKeepAlpha = 3,
        // Sums all four channels, alpha too: two alphas of 1 give 2 before the blend.
        Add = 4,
    };

    // One sixteenth, which a binary float holds exactly; sixteen lighter steps take a channel from
    // 0 to 1.
    static constexpr float LIGHT_OFFSET = 0.0625f;  // the step of GetLighterColor and GetDarkerColor
    // Must match the number of entries in NAMED_COLORS: a smaller value does not compile, and a
    // larger one leaves tail entries with no named colour. Valid indices are 0 to 139.
    static constexpr int NAMED_COLOR_COUNT = 140;

    // The web's named colours, opaque, in index order for GetColorAt.
    static constexpr engine::Color AliceBlue = engine::Color::FromBytes(0xF0, 0xF8, 0xFF);
    static constexpr engine::Color AntiqueWhite = engine::Color::FromBytes(0xFA, 0xEB, 0xD7);
    // Index 2, with the same bytes as Cyan at index 20, so the two compare equal and a search by
    // value cannot tell them apart.
    static constexpr engine::Color Aqua = engine::Color::FromBytes(0x00, 0xFF, 0xFF);
    static constexpr engine::Color Aquamarine = engine::Color::FromBytes(0x7F, 0xFF, 0xD4);
    static constexpr engine::Color Azure = engine::Color::FromBytes(0xF0, 0xFF, 0xFF);
    static constexpr engine::Color Beige = engine::Color::FromBytes(0xF5, 0xF5, 0xDC);
    static constexpr engine::Color Bisque = engine::Color::FromBytes(0xFF, 0xE4, 0xC4);
    // RgbToHsv takes its early exit for this one. As a Tint target its brightness of 0 turns any
    // original black.
    static constexpr engine::Color Black = engine::Color::FromBytes(0x00, 0x00, 0x00);
    static constexpr engine::Color BlanchedAlmond = engine::Color::FromBytes(0xFF, 0xEB, 0xCD);
    // With red and green equal, RgbToHsv gets a hue of exactly its blue offset, 4 / 6, about
    // 0.667.
    static constexpr engine::Color Blue = engine::Color::FromBytes(0x00, 0x00, 0xFF);
    static constexpr engine::Color BlueViolet = engine::Color::FromBytes(0x8A, 0x2B, 0xE2);
    // Green and blue tie, so the hue is 0 as for Red; the saturation is (165 - 42) / 165, about
    // 0.75.
    static constexpr engine::Color Brown = engine::Color::FromBytes(0xA5, 0x2A, 0x2A);
    static constexpr engine::Color Burlywood = engine::Color::FromBytes(0xDE, 0xB8, 0x87);
    static constexpr engine::Color CadetBlue = engine::Color::FromBytes(0x5F, 0x9E, 0xA0);
    // Red pulls the hue from green toward yellow: (2 - 127 / 255) / 6, about 0.25.
    static constexpr engine::Color Chartreuse = engine::Color::FromBytes(0x7F, 0xFF, 0x00);
    static constexpr engine::Color Chocolate = engine::Color::FromBytes(0xD2, 0x69, 0x1E);
    static constexpr engine::Color Coral = engine::Color::FromBytes(0xFF, 0x7F, 0x50);
    static constexpr engine::Color CornflowerBlue = engine::Color::FromBytes(0x64, 0x95, 0xED);
    static constexpr engine::Color Cornsilk = engine::Color::FromBytes(0xFF, 0xF8, 0xDC);
    // Blue exceeds green, so the raw hue is (20 - 60) / 200 / 6, about -0.033, and RgbToHsv wraps
    // it to about 0.967.
    static constexpr engine::Color Crimson = engine::Color::FromBytes(0xDC, 0x14, 0x3C);
    // Repeats the Aqua value, so this colour holds two of the 140 indices. Green and blue tie,
    // RgbToHsv takes green as the largest, and the hue is (2 + 1) / 6 = 0.5.
    static constexpr engine::Color Cyan = engine::Color::FromBytes(0x00, 0xFF, 0xFF);
    static constexpr engine::Color DarkBlue = engine::Color::FromBytes(0x00, 0x00, 0x8B);
    static constexpr engine::Color DarkCyan = engine::Color::FromBytes(0x00, 0x8B, 0x8B);
    static constexpr engine::Color DarkGoldenrod = engine::Color::FromBytes(0xB8, 0x86, 0x0B);
    // Lighter than Gray in spite of the name: 169 a channel against 128.
    static constexpr engine::Color DarkGray = engine::Color::FromBytes(0xA9, 0xA9, 0xA9);
    static constexpr engine::Color DarkGreen = engine::Color::FromBytes(0x00, 0x64, 0x00);
    static constexpr engine::Color DarkKhaki = engine::Color::FromBytes(0xBD, 0xB7, 0x6B);
    static constexpr engine::Color DarkMagenta = engine::Color::FromBytes(0x8B, 0x00, 0x8B);
    static constexpr engine::Color DarkOliveGreen = engine::Color::FromBytes(0x55, 0x6B, 0x2F);
    static constexpr engine::Color DarkOrange = engine::Color::FromBytes(0xFF, 0x8C, 0x00);
    static constexpr engine::Color DarkOrchid = engine::Color::FromBytes(0x99, 0x32, 0xCC);
    static constexpr engine::Color DarkRed = engine::Color::FromBytes(0x8B, 0x00, 0x00);
    static constexpr engine::Color DarkSalmon = engine::Color::FromBytes(0xE9, 0x96, 0x7A);
    static constexpr engine::Color DarkSeaGreen = engine::Color::FromBytes(0x8F, 0xBC, 0x8F);
    static constexpr engine::Color DarkSlateBlue = engine::Color::FromBytes(0x48, 0x3D, 0x8B);
    // Not a neutral grey: red is 47 against 79 for green and blue, so a Tint toward it gives a
    // cyan cast with a saturation of 32 / 79, about 0.41.
    static constexpr engine::Color DarkSlateGray = engine::Color::FromBytes(0x2F, 0x4F, 0x4F);
    static constexpr engine::Color DarkTurquoise = engine::Color::FromBytes(0x00, 0xCE, 0xD1);
    static constexpr engine::Color DarkViolet = engine::Color::FromBytes(0x94, 0x00, 0xD3);
    static constexpr engine::Color DeepPink = engine::Color::FromBytes(0xFF, 0x14, 0x93);
    static constexpr engine::Color DeepSkyBlue = engine::Color::FromBytes(0x00, 0xBF, 0xFF);
    // The darkest neutral grey after Black. From here they rise through Gray 128, DarkGray 169,
    // Silver 192, LightGray 211, Gainsboro 220 and WhiteSmoke 245.
    static constexpr engine::Color DimGray = engine::Color::FromBytes(0x69, 0x69, 0x69);
    static constexpr engine::Color DodgerBlue = engine::Color::FromBytes(0x1E, 0x90, 0xFF);
    static constexpr engine::Color FireBrick = engine::Color::FromBytes(0xB2, 0x22, 0x22);
    static constexpr engine::Color FloralWhite = engine::Color::FromBytes(0xFF, 0xFA, 0xF0);
    static constexpr engine::Color ForestGreen = engine::Color::FromBytes(0x22, 0x8B, 0x22);
    // Index 45, with the same bytes as Magenta at index 79.
    static constexpr engine::Color Fuchsia = engine::Color::FromBytes(0xFF, 0x00, 0xFF);
    static constexpr engine::Color Gainsboro = engine::Color::FromBytes(0xDC, 0xDC, 0xDC);
    static constexpr engine::Color GhostWhite = engine::Color::FromBytes(0xF8, 0xF8, 0xFF);
    static constexpr engine::Color Gold = engine::Color::FromBytes(0xFF, 0xD7, 0x00);
    static constexpr engine::Color Goldenrod = engine::Color::FromBytes(0xDA, 0xA5, 0x20);
    // Equal channels mean a saturation of 0, so a Tint toward it leaves only a grey.
    static constexpr engine::Color Gray = engine::Color::FromBytes(0x80, 0x80, 0x80);
    // Green at 128 of 255, as the web names have it; the full-strength green is Lime.
    static constexpr engine::Color Green = engine::Color::FromBytes(0x00, 0x80, 0x00);
    static constexpr engine::Color GreenYellow = engine::Color::FromBytes(0xAD, 0xFF, 0x2F);
    static constexpr engine::Color Honeydew = engine::Color::FromBytes(0xF0, 0xFF, 0xF0);
    static constexpr engine::Color HotPink = engine::Color::FromBytes(0xFF, 0x69, 0xB4);
    static constexpr engine::Color IndianRed = engine::Color::FromBytes(0xCD, 0x5C, 0x5C);
    // Blue is largest and red second: the hue is (4 + 75 / 130) / 6, about 0.76.
    static constexpr engine::Color Indigo = engine::Color::FromBytes(0x4B, 0x00, 0x82);
    static constexpr engine::Color Ivory = engine::Color::FromBytes(0xFF, 0xFF, 0xF0);
    static constexpr engine::Color Khaki = engine::Color::FromBytes(0xF0, 0xE6, 0x8C);
    static constexpr engine::Color Lavender = engine::Color::FromBytes(0xE6, 0xE6, 0xFA);
    static constexpr engine::Color Lavenderblush = engine::Color::FromBytes(0xFF, 0xF0, 0xF5);
    static constexpr engine::Color LawnGreen = engine::Color::FromBytes(0x7C, 0xFC, 0x00);
    static constexpr engine::Color LemonChiffon = engine::Color::FromBytes(0xFF, 0xFA, 0xCD);
    static constexpr engine::Color LightBlue = engine::Color::FromBytes(0xAD, 0xD8, 0xE6);
    static constexpr engine::Color LightCoral = engine::Color::FromBytes(0xF0, 0x80, 0x80);
    static constexpr engine::Color LightCyan = engine::Color::FromBytes(0xE0, 0xFF, 0xFF);
    // The spelling is part of the public name; the table uses it too, so a rename has to change
    // both along with the callers.
    static constexpr engine::Color LightGoldenodYellow = engine::Color::FromBytes(0xFA, 0xFA, 0xD2);
    static constexpr engine::Color LightGray = engine::Color::FromBytes(0xD3, 0xD3, 0xD3);
    static constexpr engine::Color LightGreen = engine::Color::FromBytes(0x90, 0xEE, 0x90);
    static constexpr engine::Color LightPink = engine::Color::FromBytes(0xFF, 0xB6, 0xC1);
    static constexpr engine::Color LightSalmon = engine::Color::FromBytes(0xFF, 0xA0, 0x7A);
    static constexpr engine::Color LightSeaGreen = engine::Color::FromBytes(0x20, 0xB2, 0xAA);
    static constexpr engine::Color LightSkyBlue = engine::Color::FromBytes(0x87, 0xCE, 0xFA);
    // The channels climb in steps of 17, which makes it bluish: the hue is (4 - 17 / 34) / 6,
    // about 0.58.
    static constexpr engine::Color LightSlateGray = engine::Color::FromBytes(0x77, 0x88, 0x99);
    static constexpr engine::Color LightSteelBlue = engine::Color::FromBytes(0xB0, 0xC4, 0xDE);
    static constexpr engine::Color LightYellow = engine::Color::FromBytes(0xFF, 0xFF, 0xE0);
    // Full green with no red or blue, so the hue is 2 / 6 and the saturation 1.
    static constexpr engine::Color Lime = engine::Color::FromBytes(0x00, 0xFF, 0x00);
    static constexpr engine::Color LimeGreen = engine::Color::FromBytes(0x32, 0xCD, 0x32);
    static constexpr engine::Color Linen = engine::Color::FromBytes(0xFA, 0xF0, 0xE6);
    // Repeats the Fuchsia value. Red and blue tie, RgbToHsv takes red as the largest, and the raw
    // hue of -1 / 6 wraps to about 0.833.
    static constexpr engine::Color Magenta = engine::Color::FromBytes(0xFF, 0x00, 0xFF);
    // Red at 128, slightly darker than DarkRed at 139.
    static constexpr engine::Color Maroon = engine::Color::FromBytes(0x80, 0x00, 0x00);
    static constexpr engine::Color MediumAquamarine = engine::Color::FromBytes(0x66, 0xCD, 0xAA);
    static constexpr engine::Color MediumBlue = engine::Color::FromBytes(0x00, 0x00, 0xCD);
    static constexpr engine::Color MediumOrchid = engine::Color::FromBytes(0xBA, 0x55, 0xD3);
    static constexpr engine::Color MediumPurple = engine::Color::FromBytes(0x93, 0x70, 0xDB);
    static constexpr engine::Color MediumSeaGreen = engine::Color::FromBytes(0x3C, 0xB3, 0x71);
    static constexpr engine::Color MediumSlateBlue = engine::Color::FromBytes(0x7B, 0x68, 0xEE);
    static constexpr engine::Color MediumSpringGreen = engine::Color::FromBytes(0x00, 0xFA, 0x9A);
    static constexpr engine::Color MediumTurquoise = engine::Color::FromBytes(0x48, 0xD1, 0xCC);
    static constexpr engine::Color MediumVioletRed = engine::Color::FromBytes(0xC7, 0x15, 0x85);
    // Has the hue of Blue, since red and green tie, but a saturation of only (112 - 25) / 112,
    // about 0.78.
    static constexpr engine::Color MidnightBlue = engine::Color::FromBytes(0x19, 0x19, 0x70);
    static constexpr engine::Color Mintcream = engine::Color::FromBytes(0xF5, 0xFF, 0xFA);
    static constexpr engine::Color MistyRose = engine::Color::FromBytes(0xFF, 0xE4, 0xE1);
    static constexpr engine::Color Moccasin = engine::Color::FromBytes(0xFF, 0xE4, 0xB5);
    static constexpr engine::Color NavajoWhite = engine::Color::FromBytes(0xFF, 0xDE, 0xAD);
    // The darkest of the pure blues: 128 here, then DarkBlue 139, MediumBlue 205 and Blue 255.
    static constexpr engine::Color Navy = engine::Color::FromBytes(0x00, 0x00, 0x80);
    static constexpr engine::Color OldLace = engine::Color::FromBytes(0xFD, 0xF5, 0xE6);
    // The hue and saturation of Yellow at 128 instead of 255, so as Tint targets the two differ
    // only in brightness.
    static constexpr engine::Color Olive = engine::Color::FromBytes(0x80, 0x80, 0x00);
    static constexpr engine::Color Olivedrab = engine::Color::FromBytes(0x6B, 0x8E, 0x23);
    // Green at 165 places it between DarkOrange at 140 and Gold at 215; all three have full red
    // and no blue.
    static constexpr engine::Color Orange = engine::Color::FromBytes(0xFF, 0xA5, 0x00);
    static constexpr engine::Color Orangered = engine::Color::FromBytes(0xFF, 0x45, 0x00);
    static constexpr engine::Color Orchid = engine::Color::FromBytes(0xDA, 0x70, 0xD6);
    static constexpr engine::Color PaleGoldenrod = engine::Color::FromBytes(0xEE, 0xE8, 0xAA);
    static constexpr engine::Color PaleGreen = engine::Color::FromBytes(0x98, 0xFB, 0x98);
    static constexpr engine::Color PaleTurquoise = engine::Color::FromBytes(0xAF, 0xEE, 0xEE);
    static constexpr engine::Color PaleVioletred = engine::Color::FromBytes(0xDB, 0x70, 0x93);
    static constexpr engine::Color PapayaWhip = engine::Color::FromBytes(0xFF, 0xEF, 0xD5);
    static constexpr engine::Color PeachPuff = engine::Color::FromBytes(0xFF, 0xDA, 0xB9);
    static constexpr engine::Color Peru = engine::Color::FromBytes(0xCD, 0x85, 0x3F);
    static constexpr engine::Color Pink = engine::Color::FromBytes(0xFF, 0xC0, 0xCB);
    static constexpr engine::Color Plum = engine::Color::FromBytes(0xDD, 0xA0, 0xDD);
    static constexpr engine::Color PowderBlue = engine::Color::FromBytes(0xB0, 0xE0, 0xE6);
    // Magenta at 128 instead of 255, with the same hue.
    static constexpr engine::Color Purple = engine::Color::FromBytes(0x80, 0x00, 0x80);
    // Green and blue are equal, so the hue is exactly 0, the start of the circle.
    static constexpr engine::Color Red = engine::Color::FromBytes(0xFF, 0x00, 0x00);
    static constexpr engine::Color RosyBrown = engine::Color::FromBytes(0xBC, 0x8F, 0x8F);
    static constexpr engine::Color RoyalBlue = engine::Color::FromBytes(0x41, 0x69, 0xE1);
    static constexpr engine::Color SaddleBrown = engine::Color::FromBytes(0x8B, 0x45, 0x13);
    static constexpr engine::Color Salmon = engine::Color::FromBytes(0xFA, 0x80, 0x72);
    static constexpr engine::Color SandyBrown = engine::Color::FromBytes(0xF4, 0xA4, 0x60);
    static constexpr engine::Color SeaGreen = engine::Color::FromBytes(0x2E, 0x8B, 0x57);
    static constexpr engine::Color Seashell = engine::Color::FromBytes(0xFF, 0xF5, 0xEE);
    static constexpr engine::Color Sienna = engine::Color::FromBytes(0xA0, 0x52, 0x2D);
    static constexpr engine::Color Silver = engine::Color::FromBytes(0xC0, 0xC0, 0xC0);
    static constexpr engine::Color SkyBlue = engine::Color::FromBytes(0x87, 0xCE, 0xEB);
    static constexpr engine::Color SlateBlue = engine::Color::FromBytes(0x6A, 0x5A, 0xCD);
    static constexpr engine::Color SlateGray = engine::Color::FromBytes(0x70, 0x80, 0x90);
    static constexpr engine::Color Snow = engine::Color::FromBytes(0xFF, 0xFA, 0xFA);
    static constexpr engine::Color SpringGreen = engine::Color::FromBytes(0x00, 0xFF, 0x7F);
    static constexpr engine::Color SteelBlue = engine::Color::FromBytes(0x46, 0x82, 0xB4);
    static constexpr engine::Color Tan = engine::Color::FromBytes(0xD2, 0xB4, 0x8C);
    // Aqua at 128 instead of 255, slightly darker than DarkCyan at 139.
    static constexpr engine::Color Teal = engine::Color::FromBytes(0x00, 0x80, 0x80);
    static constexpr engine::Color Thistle = engine::Color::FromBytes(0xD8, 0xBF, 0xD8);
    static constexpr engine::Color Tomato = engine::Color::FromBytes(0xFF, 0x63, 0x47);
    static constexpr engine::Color Turquoise = engine::Color::FromBytes(0x40, 0xE0, 0xD0);
    static constexpr engine::Color Violet = engine::Color::FromBytes(0xEE, 0x82, 0xEE);
    static constexpr engine::Color Wheat = engine::Color::FromBytes(0xF5, 0xDE, 0xB3);
    // Index 136, and also the answer for an index out of range, so getting White does not prove
    // that the index was valid; TryGetColorAt tells the two cases apart.
    static constexpr engine::Color White = engine::Color::FromBytes(0xFF, 0xFF, 0xFF);
    static constexpr engine::Color WhiteSmoke = engine::Color::FromBytes(0xF5, 0xF5, 0xF5);
    // Red and green tie and neither strict test passes, so RgbToHsv keeps red as the largest and
    // gets a hue of 1 / 6.
    static constexpr engine::Color Yellow = engine::Color::FromBytes(0xFF, 0xFF, 0x00);
    // Index 139, the last one.
    static constexpr engine::Color YellowGreen = engine::Color::FromBytes(0x9A, 0xCD, 0x32);

    // Any index outside 0..NAMED_COLOR_COUNT - 1 gives White.
    static engine::Color GetColorAt(int index);
    // Writes color in both cases: on false it holds White, not its earlier value.
    static bool TryGetColorAt(int index, engine::Color& color);
    // Draws an index, not channel values, so the result is one of the named colours; those listed
    // under two names have two chances.
    static engine::Color RandomColor();
    // Each channel drawn between min and max, in the order r, g, b, a; color itself takes no part.
    static engine::Color GetRandomColor(engine::Color color, engine::Color min, engine::Color max);

    // Adds LIGHT_OFFSET to red, green and blue and keeps alpha; a channel already at 1 becomes
    // 1.0625.
    static engine::Color GetLighterColor(engine::Color color);
    // The same step downward, so a channel at 0 becomes -0.0625.
    static engine::Color GetDarkerColor(engine::Color color);
    // The offset is an amount in channel units, not a factor: 0.5 with an offset of 0.25 gives
    // 0.75. Because red, green and blue shift equally, the gaps between them stay the same.
    static engine::Color GetColorWithBrightnessOffset(engine::Color color, float offset);

    // originalColor moved toward its coloured version by lerpAmount (clamped to 0..1); an unknown mode
    // colours toward opaque white.
    static engine::Color Colorize(engine::Color originalColor, engine::Color targetColor,
                                  ColoringMode coloringMode, float lerpAmount);

private:
    // Maps an index to its colour: 0 is AliceBlue, 7 is Black. An entry inserted or removed in the
    // middle shifts every later index, and with it the meaning of indices callers hold. The table
    // stands after the constants because its initialiser names them.
    static constexpr std::array<engine::Color, NAMED_COLOR_COUNT> NAMED_COLORS = {
        AliceBlue,
        AntiqueWhite,
        Aqua,
        Aquamarine,
        Azure,
        Beige,
        Bisque,
        Black,
        BlanchedAlmond,
        Blue,
        BlueViolet,
        Brown,
        Burlywood,
        CadetBlue,
        Chartreuse,
        Chocolate,
        Coral,
        CornflowerBlue,
        Cornsilk,
        Crimson,
        Cyan,
        DarkBlue,
        DarkCyan,
        DarkGoldenrod,
        DarkGray,
        DarkGreen,
        DarkKhaki,
        DarkMagenta,
        DarkOliveGreen,
        DarkOrange,
        DarkOrchid,
        DarkRed,
        DarkSalmon,
        DarkSeaGreen,
        DarkSlateBlue,
        DarkSlateGray,
        DarkTurquoise,
        DarkViolet,
        DeepPink,
        DeepSkyBlue,
        DimGray,
        DodgerBlue,
        FireBrick,
        FloralWhite,
        ForestGreen,
        Fuchsia,
        Gainsboro,
        GhostWhite,
        Gold,
        Goldenrod,
        Gray,
        Green,
        GreenYellow,
        Honeydew,
        HotPink,
        IndianRed,
        Indigo,
        Ivory,
        Khaki,
        Lavender,
        Lavenderblush,
        LawnGreen,
        LemonChiffon,
        LightBlue,
        LightCoral,
        LightCyan,
        LightGoldenodYellow,
        LightGray,
        LightGreen,
        LightPink,
        LightSalmon,
        LightSeaGreen,
        LightSkyBlue,
        LightSlateGray,
        LightSteelBlue,
        LightYellow,
        Lime,
        LimeGreen,
        Linen,
        Magenta,
        Maroon,
        MediumAquamarine,
        MediumBlue,
        MediumOrchid,
        MediumPurple,
        MediumSeaGreen,
        MediumSlateBlue,
        MediumSpringGreen,
        MediumTurquoise,
        MediumVioletRed,
        MidnightBlue,
        Mintcream,
        MistyRose,
        Moccasin,
        NavajoWhite,
        Navy,
        OldLace,
        Olive,
        Olivedrab,
        Orange,
        Orangered,
        Orchid,
        PaleGoldenrod,
        PaleGreen,
        PaleTurquoise,
        PaleVioletred,
        PapayaWhip,
        PeachPuff,
        Peru,
        Pink,
        Plum,
        PowderBlue,
        Purple,
        Red,
        RosyBrown,
        RoyalBlue,
        SaddleBrown,
        Salmon,
        SandyBrown,
        SeaGreen,
        Seashell,
        Sienna,
        Silver,
        SkyBlue,
        SlateBlue,
        SlateGray,
        Snow,
        SpringGreen,
        SteelBlue,
        Tan,
        Teal,
        Thistle,
        Tomato,
        Turquoise,
        Violet,
        Wheat,
        White,
        WhiteSmoke,
        Yellow,
        YellowGreen,
    };
    // Guards the order (and that no colour is missing at the end) that indices are published in.
    static_assert(NAMED_COLORS[136] == White && NAMED_COLORS[139] == YellowGreen);
};

}  // namespace Oxbrace
