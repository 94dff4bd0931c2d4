#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreFixture.h"

namespace coretest {
namespace {

using engine::Affine2D;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The world matrix worked out from the local values alone, the long way, as every query once did.
Affine2D FromScratch(const Transform& t) {
    Vec3 s = t.LocalScale();
    Affine2D local = Affine2D::TRS(t.LocalPosition().XY(), t.LocalRotationZ(), {s.x, s.y});
    return t.Parent() ? FromScratch(*t.Parent()) * local : local;
}

// The world scale and depth the long way: multiplied and summed up the chain from the transform.
Vec3 ScaleFromScratch(const Transform& t) {
    Vec3 s = t.LocalScale();
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        s = {s.x * p->LocalScale().x, s.y * p->LocalScale().y, s.z * p->LocalScale().z};
    return s;
}
float DepthFromScratch(const Transform& t) {
    float z = t.LocalPosition().z;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) z += p->LocalPosition().z;
    return z;
}
bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

bool SameBits(const Affine2D& a, const Affine2D& b) {
    const float x[] = {a.a, a.b, a.c, a.d, a.tx, a.ty};
    const float y[] = {b.a, b.b, b.c, b.d, b.tx, b.ty};
    for (int i = 0; i < 6; ++i)
        if (std::bit_cast<uint32_t>(x[i]) != std::bit_cast<uint32_t>(y[i])) return false;
    return true;
}

class TransformTest : public CoreFixture {};

// Whatever moves a transform, directly or through one above it, every world query afterwards gives
// exactly what working it out from scratch gives: the kept matrices, world scales and depths never go
// stale, also when only a depth or the scale along z changes.
TEST_F(TransformTest, WorldPlacesFollowEveryChangeAboveThemExactly) {
    engine::Random::InitState(20240314);
    std::vector<Transform*> all;
    for (int i = 0; i < 24; ++i) {
        Transform* parent =
            i > 0 && i % 4 != 0 ? all[static_cast<size_t>(engine::Random::Range(0, i))] : nullptr;
        GameObject& go = GameObject::Create("t" + std::to_string(i), parent);
        go.transform().SetLocalPosition(
            {engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 3.0f), 0});
        all.push_back(&go.transform());
    }
    auto pick = [&] {
        return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
    };
    auto value = [] { return engine::Random::Range(-4.0f, 4.0f); };

    for (int step = 0; step < 400; ++step) {
        // Read some world places first, so that later changes must refresh what was kept.
        for (int k = 0; k < 3; ++k) {
            (void)pick()->Position();
            (void)pick()->LossyScale();
        }
        Transform& t = *pick();
        switch (engine::Random::Range(0, 11)) {
            case 0:
                t.SetLocalPosition({value(), value(), value()});
                break;
            case 1:
                t.SetLocalRotationZ(value() * 40);
                break;
            case 2:
                t.SetLocalScale({value(), value(), 1});
                break;
            case 3:
                t.SetPosition({value(), value(), 0});
                break;
            case 4:
                t.SetRotationZ(value() * 40);
                break;
            case 5:
                t.SetLocalEulerAngles({value(), value(), value() * 40});
                break;
            case 6:
                t.SetParent(engine::Random::Range(0, 5) == 0 ? nullptr : pick(), true);
                break;
            case 7:
                t.SetParent(pick(), false);
                break;
            case 8:
                t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, value()});
                break;
            case 9:
                t.SetLocalScale({t.LocalScale().x, t.LocalScale().y, value()});
                break;
            default:
                t.SetLocalPosition({-0.0f, t.LocalPosition().y, 0});
                break;  // a zero of the other sign
        }
        for (const Transform* each : all) {
            ASSERT_TRUE(SameBits(each->LocalToWorld(), FromScratch(*each)))
                << "step " << step << ": " << each->gameObject().Path();
            ASSERT_TRUE(SameBits(each->LossyScale(), ScaleFromScratch(*each)))
                << "step " << step << ": the world scale of " << each->gameObject().Path();
            ASSERT_EQ(std::bit_cast<uint32_t>(each->Position().z),
                      std::bit_cast<uint32_t>(DepthFromScratch(*each)))
                << "step " << step << ": the depth of " << each->gameObject().Path();
        }
    }
}

}  // namespace
}  // namespace coretest
