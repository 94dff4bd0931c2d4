#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

// The 32 physics layers, their names and which of them collide with which. Layer 0 is "Default";
// the game names the others at start-up. Every pair of layers collides until told otherwise.
class PhysicsLayers {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr LayerMask NO_LAYERS = 0;

    // The bit of one layer; a number outside 0..31 belongs to no mask.
    static constexpr LayerMask MaskOf(int layer) {
        return layer >= 0 && layer < LAYER_COUNT ? LayerMask{1} << layer : NO_LAYERS;
    }

    // Names (or, with an empty name, unnames) a layer. Throws std::out_of_range for a number outside
    // 0..31 and std::invalid_argument for renaming "Default" or for a name another layer already has.
    static void Define(int layer, std::string name);
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; throws std::invalid_argument naming a layer that does not exist,
    // since a mistyped name would otherwise leave a query silently finding nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Symmetric: a and b stop (or start again) producing trigger contacts with each other. Throws
    // std::out_of_range for a number outside 0..31.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // The layers that layer collides with; none for a number outside 0..31.
    static LayerMask CollisionMask(int layer);
    static bool LayersCollide(int a, int b) { return (CollisionMask(a) & MaskOf(b)) != 0; }
    // Moved on whenever which layers collide may have changed.
    static uint32_t MatrixVersion();

    // Back to "Default" alone and every pair colliding (tests, a fresh start).
    static void Reset();
};

}  // namespace engine
