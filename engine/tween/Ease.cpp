/*
 * Maps tween progress to eased progress with one closed formula per curve, and gives each curve a
 * printable name. Evaluate settles both ends first, so the formulas only have to be right strictly
 * between 0 and 1. The in-out curves split at 0.5 and squeeze an in half and an out half into one
 * unit, both meeting at 0.5. No state is kept, so equal arguments give equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// Multiplied by t * 10 in the elastic curves, this makes one full swing last 0.3 of the progress.
// The in-out version uses t * 20 and swings once every 0.225.
constexpr float ELASTIC_PERIOD = 2 * PI / 3;
constexpr float ELASTIC_IN_OUT_PERIOD = 2 * PI / 4.5f;

// Four parabolas of equal steepness, each moved to its own lowest point. As n is d squared, the
// first reaches exactly 1 at t = 1 / d, and the added heights make the later ones start and end at
// 1 too: at t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The second half is the first one turned about the point (0.5, 0.5). With power 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875. The base handed to pow stays non-negative in both halves.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

// Progress outside 0..1 is clamped, and NaN gives 0 because it fails the first comparison. The
// result itself may leave 0..1 for the back and elastic curves, so callers must not assume that
// range.
float Ease::Evaluate(EEase ease, float t) {
    // Clamping the ends keeps float noise (cos(pi/2) is not quite 0) out of the final value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case EEase::Linear:
            return t;
        case EEase::InSine:
            return 1 - std::cos(t * PI / 2);
        case EEase::OutSine:
            return std::sin(t * PI / 2);
        case EEase::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case EEase::InQuad:
            return t * t;
        case EEase::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case EEase::InOutQuad:
            return InOutPower(t, 2);
        case EEase::InCubic:
            return t * t * t;
        case EEase::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case EEase::InOutCubic:
            return InOutPower(t, 3);
        case EEase::InQuart:
            return std::pow(t, 4.0f);
        case EEase::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case EEase::InOutQuart:
            return InOutPower(t, 4);
        case EEase::InQuint:
            return std::pow(t, 5.0f);
        case EEase::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case EEase::InOutQuint:
            return InOutPower(t, 5);
        case EEase::InExpo:
            // Near t = 0 this tends to 1/1024 rather than 0, so the exact start comes from the
            // clamp above. The other exponential curves have the same small gap at their ends.
            return std::pow(2.0f, 10 * t - 10);
        case EEase::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case EEase::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case EEase::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case EEase::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case EEase::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case EEase::InBack:
            // The negative square term wins at first, so the curve dips to about -0.1 near t =
            // 0.42 before it climbs to 1.
            return (BACK_OVERSHOOT + 1) * t * t * t - BACK_OVERSHOOT * t * t;
        case EEase::OutBack: {
            // With u running from -1 to 0 this equals 1 - InBack(1 - t), so it rises to about 1.1
            // before settling.
            float u = t - 1;
            return 1 + (BACK_OVERSHOOT + 1) * u * u * u + BACK_OVERSHOOT * u * u;
        }
        case EEase::InOutBack: {
            constexpr float c = BACK_IN_OUT_OVERSHOOT;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case EEase::InElastic:
            // The shift of 10.75 puts the sine at -1 when t reaches 1, where the power is 1, so
            // the swing ends on 1 without a jump. OutElastic's 0.75 does the same for its start at
            // 0.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ELASTIC_PERIOD);
        case EEase::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * ELASTIC_PERIOD) + 1;
        case EEase::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) *
                                std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) /
                                  2
                            : std::pow(2.0f, -20 * t + 10) *
                                      std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD) / 2 +
                                  1;
        case EEase::InBounce:
            // The in curve is the out curve run backwards and upside down; InOutBounce joins both
            // at half size.
            return 1 - OutBounce(1 - t);
        case EEase::OutBounce:
            return OutBounce(t);
        case EEase::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that no case above handles, which then moves linearly.
    return t;
}

// The views point at string literals, so they stay valid for the whole run. A value without a case
// gives "?".
std::string_view Ease::Name(EEase ease) {
    switch (ease) {
        case EEase::Linear:
            return "Linear";
        case EEase::InSine:
            return "InSine";
        case EEase::OutSine:
            return "OutSine";
        case EEase::InOutSine:
            return "InOutSine";
        case EEase::InQuad:
            return "InQuad";
        case EEase::OutQuad:
            return "OutQuad";
        case EEase::InOutQuad:
            return "InOutQuad";
        case EEase::InCubic:
            return "InCubic";
        case EEase::OutCubic:
            return "OutCubic";
        case EEase::InOutCubic:
            return "InOutCubic";
        case EEase::InQuart:
            return "InQuart";
        case EEase::OutQuart:
            return "OutQuart";
        case EEase::InOutQuart:
            return "InOutQuart";
        case EEase::InQuint:
            return "InQuint";
        case EEase::OutQuint:
            return "OutQuint";
        case EEase::InOutQuint:
            return "InOutQuint";
        case EEase::InExpo:
            return "InExpo";
        case EEase::OutExpo:
            return "OutExpo";
        case EEase::InOutExpo:
            return "InOutExpo";
        case EEase::InCirc:
            return "InCirc";
        case EEase::OutCirc:
            return "OutCirc";
        case EEase::InOutCirc:
            return "InOutCirc";
        case EEase::InBack:
            return "InBack";
        case EEase::OutBack:
            return "OutBack";
        case EEase::InOutBack:
            return "InOutBack";
        case EEase::InElastic:
            return "InElastic";
        case EEase::OutElastic:
            return "OutElastic";
        case EEase::InOutElastic:
            return "InOutElastic";
        case EEase::InBounce:
            return "InBounce";
        case EEase::OutBounce:
            return "OutBounce";
        case EEase::InOutBounce:
            return "InOutBounce";
    }
    return "?";
}

}  // namespace engine
