/*
 * Keeps the layer names and the matrix of which layers collide in one table shared by the whole
 * program. A layer's number is its index in both arrays, and each matrix row is a mask of the
 * layers it meets. Changes check the layer's range and throw, while the plain lookups answer a bad
 * layer with an empty result.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <stdexcept>

#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// The game names its layers and their collisions for each run.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&PhysicsLayers::Reset);

struct LayerTable {
    std::array<std::string, PhysicsLayers::LAYER_COUNT> names;
    std::array<LayerMask, PhysicsLayers::LAYER_COUNT> collides;
    // Goes up on each reset and each IgnoreLayerCollision call, even one that changes nothing.
    // Reset does not set it back to 0, so a caller comparing versions notices a reset too.
    uint32_t matrixVersion = 0;

    LayerTable() { Reset(); }
    void Reset() {
        names.fill({});
        names[PhysicsLayers::DEFAULT_LAYER] = "Default";
        collides.fill(PhysicsLayers::ALL_LAYERS);
        ++matrixVersion;
    }
};

LayerTable& Table() {
    // Built on the first call, so it is ready even when another static initialiser uses it.
    static LayerTable table;
    return table;
}

bool InRange(int layer) {
    return layer >= 0 && layer < PhysicsLayers::LAYER_COUNT;
}

void CheckRange(int layer, const char* where) {
    if (!InRange(layer))
        throw std::out_of_range(std::string(where) + ": layer " + std::to_string(layer) + " is outside 0.." +
                                std::to_string(PhysicsLayers::LAYER_COUNT - 1));
}

}  // namespace

void PhysicsLayers::Define(int layer, std::string name) {
    CheckRange(layer, "PhysicsLayers::Define");
    auto& names = Table().names;
    // Defining layer 0 again as "Default" passes; an empty name for it throws.
    if (layer == DEFAULT_LAYER && name != names[DEFAULT_LAYER])
        throw std::invalid_argument(
            "PhysicsLayers::Define: layer 0 is \"Default\" and cannot be renamed to \"" + name + "\"");
    // An empty name clears the layer's name, and many layers may be nameless. Other names must be
    // unique so that NameToLayer has one answer.
    if (!name.empty()) {
        int existing = NameToLayer(name);
        if (existing >= 0 && existing != layer)
            throw std::invalid_argument("PhysicsLayers::Define: the name \"" + name +
                                        "\" already belongs to layer " + std::to_string(existing) +
                                        ", cannot give it to layer " + std::to_string(layer));
    }
    names[static_cast<size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Nameless layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
    return InRange(layer) ? Table().names[static_cast<size_t>(layer)] : std::string();
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = NO_LAYERS;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Throwing keeps a misspelt name from silently dropping out of the mask.
        if (layer < 0)
            throw std::invalid_argument("PhysicsLayers::GetMask: no physics layer is named \"" +
                                        std::string(name) + "\"");
        mask |= MaskOf(layer);
    }
    return mask;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    CheckRange(a, "PhysicsLayers::IgnoreLayerCollision");
    CheckRange(b, "PhysicsLayers::IgnoreLayerCollision");
    auto& collides = Table().collides;
    ++Table().matrixVersion;
    auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    // Both rows change together to keep the matrix symmetric: ignoring 2 and 5 takes 5 out of row
    // 2 and 2 out of row 5.
    if (ignore) {
        collides[ua] &= ~MaskOf(b);
        collides[ub] &= ~MaskOf(a);
    } else {
        collides[ua] |= MaskOf(b);
        collides[ub] |= MaskOf(a);
    }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) {
    CheckRange(a, "PhysicsLayers::GetIgnoreLayerCollision");
    CheckRange(b, "PhysicsLayers::GetIgnoreLayerCollision");
    return !LayersCollide(a, b);
}

uint32_t PhysicsLayers::MatrixVersion() {
    return Table().matrixVersion;
}

LayerMask PhysicsLayers::CollisionMask(int layer) {
    return InRange(layer) ? Table().collides[static_cast<size_t>(layer)] : NO_LAYERS;
}

void PhysicsLayers::Reset() {
    Table().Reset();
}

}  // namespace engine
