/*
 * Turns a layer mask back into names by testing its 32 bits from 0 upward: mask 5 asks layerToName
 * for layers 0 and 2.
 */
#include "framework/Extensions/LayerMaskExtension.h"

#include <utility>

namespace Oxbrace {

std::vector<std::string> MaskToNames(uint32_t mask, const LayerToName& layerToName) {
    std::vector<std::string> names;
    for (int layer = 0; layer < 32; ++layer) {
        if ((mask & (1u << layer)) == 0) continue;
        std::string name = layerToName(layer);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Oxbrace
