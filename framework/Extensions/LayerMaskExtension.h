#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Oxbrace {

// Gives a layer's name, empty when the layer has none.
using LayerToName = std::function<std::string(int)>;

// The names of the layers set in mask, lowest layer first; unnamed layers are left out.
std::vector<std::string> MaskToNames(uint32_t mask, const LayerToName& layerToName);

}  // namespace Oxbrace
