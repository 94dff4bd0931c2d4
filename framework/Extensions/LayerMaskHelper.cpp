/*
 * Folds layer names or numbers into one mask by OR-ing a bit per entry, so duplicates change
 * nothing and an empty list gives 0. Both Create overloads only forward.
 */
#include "framework/Extensions/LayerMaskHelper.h"

namespace Oxbrace {

namespace {

// Shifting by 32 or more is undefined, so the number is cut to 0..31 first: 33 gives bit 1.
uint32_t Bit(int layer) {
    return 1u << (static_cast<uint32_t>(layer) & 31u);
}

}  // namespace

uint32_t LayerMaskHelper::Create(const std::vector<std::string>& layerNames, const NameToLayer& nameToLayer) {
    return NamesToMask(layerNames, nameToLayer);
}

uint32_t LayerMaskHelper::NamesToMask(const std::vector<std::string>& layerNames,
                                      const NameToLayer& nameToLayer) {
    uint32_t mask = 0;
    for (const std::string& name : layerNames) {
        const int layer = nameToLayer(name);
        if (layer >= 0) mask |= Bit(layer);
    }
    return mask;
}

uint32_t LayerMaskHelper::Create(const std::vector<int>& layerNumbers) {
    return LayerNumbersToMask(layerNumbers);
}

uint32_t LayerMaskHelper::LayerNumbersToMask(const std::vector<int>& layerNumbers) {
    uint32_t mask = 0;
    for (int layer : layerNumbers) mask |= Bit(layer);
    return mask;
}

}  // namespace Oxbrace
