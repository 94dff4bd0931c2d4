/*
 * Checks the conversions between layer masks, layer numbers and layer names, where bit n of a mask
 * stands for layer n. A small table replaces the project's layers, and LayerName and LayerNumber
 * are passed to the helpers as the lookups in either direction. The helpers therefore depend on
 * what these two return for a layer or name that is not in the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/Extensions/LayerMaskExtension.h"
#include "framework/Extensions/LayerMaskHelper.h"

namespace Oxbrace {
namespace {

// A project's layer table: a few named layers, the rest unnamed.
const std::map<int, std::string> LAYERS{{0, "Default"}, {3, "Unit"}, {8, "Projectile"}, {31, "Top"}};

// An empty string means that the layer has no name; MaskToNames must leave such a layer out of its
// list.
std::string LayerName(int layer) {
    auto it = LAYERS.find(layer);
    return it == LAYERS.end() ? std::string{} : it->second;
}

// Searches by value, since the table is keyed by number. The -1 for an unknown name must not reach
// the number conversion, which would wrap it to layer 31.
int LayerNumber(std::string_view name) {
    for (const auto& [number, layerName] : LAYERS)
        if (layerName == name) return number;
    return -1;
}

TEST(LayerMask, MaskToNamesListsNamedSetLayersInOrder) {
    struct Case {
        uint32_t mask;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, {}},
        {(1u << 0) | (1u << 5), {"Default"}},  // layer 5 is unnamed
        {(1u << 8) | (1u << 3), {"Unit", "Projectile"}},
        {0xFFFFFFFFu, {"Default", "Unit", "Projectile", "Top"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MaskToNames(c.mask, LayerName), c.names) << std::hex << c.mask;
}

TEST(LayerMask, NumbersToMaskWrapsEachNumberModulo32) {
    struct Case {
        std::vector<int> numbers;
        uint32_t mask;
    };
    // 33 wraps to 1, so {0, 33} sets bits 0 and 1. -1 wraps to 31 and 64 to 0, and a repeated
    // number sets its bit once.
    const Case cases[] = {
        {{}, 0}, {{0, 33}, 0b11}, {{3, 3}, 1u << 3}, {{31}, 1u << 31}, {{-1}, 1u << 31}, {{64}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskHelper::LayerNumbersToMask(c.numbers), c.mask);
        EXPECT_EQ(LayerMaskHelper::Create(c.numbers), c.mask);
    }
}

TEST(LayerMask, NamesToMaskIgnoresUnknownNames) {
    const std::vector<std::string> names{"Unit", "Nope", "Projectile"};
    const uint32_t expected = (1u << 3) | (1u << 8);
    EXPECT_EQ(LayerMaskHelper::NamesToMask(names, LayerNumber), expected);
    EXPECT_EQ(LayerMaskHelper::Create(names, LayerNumber), expected);
    EXPECT_EQ(LayerMaskHelper::NamesToMask({"Nope"}, LayerNumber), 0u) << "no layer, no bit (not layer 31)";
    // Going to a mask and back drops the unknown name and keeps the two known ones.
    EXPECT_EQ(MaskToNames(LayerMaskHelper::NamesToMask(names, LayerNumber), LayerName),
              (std::vector<std::string>{"Unit", "Projectile"}));
}

}  // namespace
}  // namespace Oxbrace
