/*
 * Checks the table behind PhysicsLayers: layer names, the bit masks built from them, and the
 * matrix of layers that ignore each other. The table is reached through static calls and so
 * outlives a single test; the fixture resets it before and after each one. Within a test the steps
 * build on the names and flags set above them, so their order matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/PhysicsLayers.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::PhysicsLayers;

class PhysicsLayersTest : public testing::Test {
protected:
    // Resetting here as well as in the destructor keeps a test independent of whatever ran earlier
    // in the same process.
    PhysicsLayersTest() { PhysicsLayers::Reset(); }
    ~PhysicsLayersTest() override { PhysicsLayers::Reset(); }
};

TEST_F(PhysicsLayersTest, NamesAndMasks) {
    EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    PhysicsLayers::Define(8, "PlayerUnit");
    PhysicsLayers::Define(31, "EnemyUnit");
    EXPECT_EQ(PhysicsLayers::NameToLayer("PlayerUnit"), 8);
    EXPECT_EQ(PhysicsLayers::LayerToName(31), "EnemyUnit");
    // Layer n owns bit n, so layers 8 and 31 give 0x00000100 | 0x80000000 = 0x80000100. Layer 31
    // uses the top bit, which is why the literals are unsigned.
    EXPECT_EQ(PhysicsLayers::GetMask({"PlayerUnit", "EnemyUnit"}), (LayerMask{1} << 8) | 0x80000000u);
    EXPECT_EQ(PhysicsLayers::GetMask({}), 0u);

    // Renaming frees the old name; an empty name unnames.
    PhysicsLayers::Define(8, "Hero");
    EXPECT_EQ(PhysicsLayers::NameToLayer("PlayerUnit"), -1);
    PhysicsLayers::Define(8, "PlayerUnit");
    PhysicsLayers::Define(31, "");
    EXPECT_EQ(PhysicsLayers::NameToLayer("EnemyUnit"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";

    // -1 and 32 sit just beyond the two ends of the table. Shifting a 32-bit value by either is
    // undefined in C++, so the zero mask has to come from a range check made before the shift.
    for (int outside : {-1, 32, 1000}) {
        EXPECT_EQ(PhysicsLayers::LayerToName(outside), "");
        EXPECT_EQ(PhysicsLayers::MaskOf(outside), 0u) << outside;
        EXPECT_EQ(PhysicsLayers::CollisionMask(outside), 0u) << outside;
    }
    EXPECT_EQ(PhysicsLayers::MaskOf(31), 0x80000000u);

    PhysicsLayers::Reset();
    EXPECT_EQ(PhysicsLayers::NameToLayer("PlayerUnit"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
}

TEST_F(PhysicsLayersTest, BadDefinitionsAreRefusedAndSayWhy) {
    PhysicsLayers::Define(8, "Slot");
    // Turns a call into its error text; a call that does not throw yields "no error" and fails the
    // comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { PhysicsLayers::Define(32, "X"); }),
              "PhysicsLayers::Define: layer 32 is outside 0..31");
    EXPECT_THROW(PhysicsLayers::Define(-1, "X"), std::out_of_range);
    EXPECT_THROW(PhysicsLayers::Define(0, "Ground"), std::invalid_argument);
    // Layer 0 may be given the name it already has; just a different name is refused.
    EXPECT_NO_THROW(PhysicsLayers::Define(0, "Default"));
    EXPECT_EQ(
        message([] { PhysicsLayers::Define(9, "Slot"); }),
        "PhysicsLayers::Define: the name \"Slot\" already belongs to layer 8, cannot give it to layer 9");
    EXPECT_EQ(PhysicsLayers::LayerToName(9), "") << "a refused name leaves the layer as it was";
    EXPECT_EQ(message([] {
                  PhysicsLayers::GetMask({"Slot", "Slots"});
              }),
              "PhysicsLayers::GetMask: no physics layer is named \"Slots\"");
    EXPECT_THROW(PhysicsLayers::IgnoreLayerCollision(3, 32), std::out_of_range);
    EXPECT_THROW(PhysicsLayers::GetIgnoreLayerCollision(-1, 0), std::out_of_range);
}

TEST_F(PhysicsLayersTest, CollisionMatrixIsSymmetricAndStartsAllColliding) {
    for (int a = 0; a < PhysicsLayers::LAYER_COUNT; ++a)
        EXPECT_EQ(PhysicsLayers::CollisionMask(a), PhysicsLayers::ALL_LAYERS);

    PhysicsLayers::IgnoreLayerCollision(8, 9);
    PhysicsLayers::IgnoreLayerCollision(10, 10);
    EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(PhysicsLayers::LayersCollide(9, 8));
    EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(10, 10));
    EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(8, 10));
    EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(8, 8));
    // Ignoring 8 against 9 clears bit 9 alone in the mask of layer 8, leaving 0xFFFFFDFF.
    EXPECT_EQ(PhysicsLayers::CollisionMask(8), ~(LayerMask{1} << 9));
    EXPECT_FALSE(PhysicsLayers::LayersCollide(8, 40)) << "a layer outside the table collides with nothing";

    // Undone with the layers swapped, since one call must write both halves of the matrix. The
    // separate 10 with 10 entry has to survive it.
    PhysicsLayers::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(10, 10));
    PhysicsLayers::Reset();
    EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(10, 10));
}

}  // namespace
}  // namespace physicstest
