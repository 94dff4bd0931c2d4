#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

// 2D affine map for the xy plane; z is carried additively.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static Affine2D TRS(Vec2 t, float degrees, Vec2 s);
    Affine2D operator*(const Affine2D& o) const;  // this after o
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const;
};

// Place of an object in the hierarchy and in the world: parent, ordered children, and a local
// position, rotation about z (degrees) and scale relative to the parent.
class Transform : public Component {
public:
    Transform() { _receivesMessages = false; }

    Transform* Parent() const { return _parent; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return _children; }
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Finds a descendant by a path of child names separated by '/', inactive ones included.
    Transform* Find(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotationZ() const { return _localRotation; }
    void SetLocalRotationZ(float degrees) { _localRotation = degrees; }
    // Turns about x and y are kept as the game sets them; the 2D renderer draws only the z turn.
    Vec3 LocalEulerAngles() const { return {_localTilt.x, _localTilt.y, _localRotation}; }
    void SetLocalEulerAngles(Vec3 degrees) {
        _localTilt = degrees.XY();
        _localRotation = degrees.z;
    }
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);

    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    Vec3 LossyScale() const;

    Affine2D LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 Right() const;  // world direction of local +x
    Vec2 Up() const;

private:
    friend class GameObject;
    friend class World;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec2 _localTilt{};  // turns about x and y, degrees
    Vec3 _localScale = Vec3::One();
};

}  // namespace engine
