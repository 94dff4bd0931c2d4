#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Oxbrace {

// Builds 32-bit layer masks: bit n stands for layer n.
struct LayerMaskHelper {
    // Looks a layer's number up by its name; a negative number means no such layer.
    using NameToLayer = std::function<int(std::string_view)>;

    // A name that names no layer sets no bit, rather than wrapping round to layer 31.
    static uint32_t Create(const std::vector<std::string>& layerNames, const NameToLayer& nameToLayer);
    static uint32_t NamesToMask(const std::vector<std::string>& layerNames, const NameToLayer& nameToLayer);
    // Bit (n modulo 32) for each number n.
    static uint32_t Create(const std::vector<int>& layerNumbers);
    static uint32_t LayerNumbersToMask(const std::vector<int>& layerNumbers);
};

}  // namespace Oxbrace
