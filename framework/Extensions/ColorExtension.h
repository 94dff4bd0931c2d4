/*
 * Copies a colour with its alpha replaced; alpha is not clamped here.
 */
#pragma once

#include "engine/math/Color.h"

namespace Oxbrace {

inline engine::Color WithAlpha(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Oxbrace
