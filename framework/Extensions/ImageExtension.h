#pragma once

#include "engine/ui/Image.h"

namespace Oxbrace {

struct ImageExtension {
    // Keeps red, green and blue; replaces alpha.
    static void SetAlpha(engine::Image& image, float alpha) { image.color = image.color.WithAlpha(alpha); }
};

}  // namespace Oxbrace
