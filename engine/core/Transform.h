#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

// 2D affine map for the xy plane; z is carried additively.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * DEG2RAD;
        // Most things are not turned: no trigonometry for them (cos 0 is 1 and sin of a zero is that
        // zero, sign included, exactly as the functions give them).
        float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // This after o.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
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
    void SetLocalPosition(Vec3 p) {
        if (!Same(p.x, _localPosition.x) || !Same(p.y, _localPosition.y) || !Same(p.z, _localPosition.z))
            WorldMoved();
        _localPosition = p;
    }
    float LocalRotationZ() const { return _localRotation; }
    void SetLocalRotationZ(float degrees) {
        if (!Same(degrees, _localRotation)) WorldMoved();
        _localRotation = degrees;
    }
    // Turns about x and y are kept as the game sets them; the 2D renderer draws only the z turn.
    Vec3 LocalEulerAngles() const { return {_localTilt.x, _localTilt.y, _localRotation}; }
    void SetLocalEulerAngles(Vec3 degrees) {
        _localTilt = degrees.XY();
        SetLocalRotationZ(degrees.z);
    }
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);

    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        if (!Same(s.x, _localScale.x) || !Same(s.y, _localScale.y) || !Same(s.z, _localScale.z)) WorldMoved();
        _localScale = s;
    }

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // Kept with LocalToWorld, as drawing asks for it every frame.
    Vec3 LossyScale() const {
        Refresh();
        return _lossyScale;
    }

    // Kept from one call to the next until this transform or one above it moves.
    Affine2D LocalToWorld() const {
        Refresh();
        return _localToWorld;
    }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 Right() const;  // world direction of local +x
    Vec2 Up() const;

    // Changes whenever this transform's place in the world may have changed: what was worked out from
    // its place while it had the same number still holds.
    uint32_t WorldVersion() const { return _worldVersion; }

    // Whether this is a UI element's RectTransform (AsRect in RectTransform.h gives it as one).
    bool IsRectTransform() const { return _isRect; }

protected:
    bool _isRect = false;

private:
    friend class GameObject;
    friend class World;

    // Bit for bit, so that a zero that changes its sign still refreshes what was worked out from it.
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    // This object's place in the world changed, and with it every object's below it. An out-of-date
    // transform has only out-of-date transforms below it, so the walk stops at the first one it meets.
    void WorldMoved() {
        if (_worldStale) return;
        _worldStale = true;
        ++_worldVersion;
        for (Transform* child : _children) child->WorldMoved();
    }
    void Refresh() const {
        if (_worldStale) RefreshNow();
    }
    void RefreshNow() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec2 _localTilt{};  // turns about x and y, degrees
    Vec3 _localScale = Vec3::One();
    mutable Affine2D _localToWorld;
    mutable Vec3 _lossyScale = Vec3::One();
    mutable float _worldZ = 0;
    mutable bool _worldStale = true;
    // Moved on as the transform goes stale; a stale transform was moved on since it was last read.
    uint32_t _worldVersion = 0;
};

}  // namespace engine
