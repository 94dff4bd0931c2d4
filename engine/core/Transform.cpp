/*
 * Keeps the hierarchy links of objects and works out their place in the world from local values.
 * World values are cached and refreshed on demand up the parent chain, while a change of local
 * values marks the subtree stale. SetParent ties this to World: it relinks the object, moves its
 * subtree to the new parent's scene and lets World update the active state last.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; the identity comes back, so points pass
    // through unchanged.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the old one taken through the inverted axes and negated. Scale 2 with tx 10
    // gives ia 0.5 and an offset of -5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child index out of range");
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; SetParent relies on
    // that to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

namespace {
std::vector<GameObject*>& RootsOf(GameObject& go) {
    return const_cast<std::vector<GameObject*>&>(go.GetScene().RootObjects());
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    auto& roots = gameObject().GetScene().RootObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the erase, so the index counts places without the item: in a list of four,
        // 1 << 30 becomes 3, the last place.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (_parent)
        move(_parent->_children, this);
    else
        move(RootsOf(gameObject()), &gameObject());
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().Name() != head || child->gameObject().IsPendingDestroy()) continue;
        if (slash == std::string_view::npos) return child;
        // A miss in this branch goes on to the next child of the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::RefreshNow() const {
    Affine2D local = Affine2D::TRS(_localPosition.XY(), _localRotation, {_localScale.x, _localScale.y});
    // Asking the parent refreshes it first, so a fresh transform has fresh ancestors. WorldMoved
    // needs this to stop at the first stale transform without missing a fresh one below.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    // Summed and multiplied up the chain from this transform, in the order they always were.
    Vec3 s = _localScale;
    float z = _localPosition.z;
    for (const Transform* t = _parent; t; t = t->_parent) {
        // Plain products per axis; rotation between the levels does not enter into them.
        s = {s.x * t->_localScale.x, s.y * t->_localScale.y, s.z * t->_localScale.z};
        z += t->_localPosition.z;
    }
    _lossyScale = s;
    _worldZ = z;
    _worldStale = false;
}

Vec3 Transform::Position() const {
    Vec2 xy = _parent ? _parent->LocalToWorld().Apply(_localPosition.XY()) : _localPosition.XY();
    Refresh();
    return {xy, _worldZ};
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    Vec2 xy = _parent->LocalToWorld().Inverse().Apply(p.XY());
    // z is additive and ignores scale: under a parent at world z 3, a target of 5 is stored as 2.
    SetLocalPosition({xy, p.z - _parent->Position().z});
}

float Transform::RotationZ() const {
    float r = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) r += t->_localRotation;
    // Summed without wrapping, so 350 under 20 reads as 370.
    return r;
}

void Transform::SetRotationZ(float degrees) {
    SetLocalRotationZ(_parent ? degrees - _parent->RotationZ() : degrees);
}

Vec3 Transform::EulerAngles() const {
    Vec2 tilt = _localTilt;
    for (const Transform* t = _parent; t; t = t->_parent) tilt += t->_localTilt;
    return {tilt, RotationZ()};
}

void Transform::SetEulerAngles(Vec3 degrees) {
    Vec3 parent = _parent ? _parent->EulerAngles() : Vec3{};
    // Tilt is no part of the 2D map, so changing it does not make the world values stale.
    _localTilt = degrees.XY() - parent.XY();
    SetRotationZ(degrees.z);
}

Vec2 Transform::Right() const {
    return LocalToWorld().ApplyVector({1, 0}).Normalized();
}
Vec2 Transform::Up() const {
    return LocalToWorld().ApplyVector({0, 1}).Normalized();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    GameObject& go = gameObject();
    // While the end-of-frame pass destroys objects it has listed them with their children; moving one
    // of them out, or a survivor in, would leave a survivor pointing at freed memory.
    World& world = go.GetWorld();
    if (world.IsBeingDestroyed(go) || (parent && world.IsBeingDestroyed(parent->gameObject()))) {
        // A doomed object moving under another doomed one is refused silently, as it goes either
        // way; other refused moves are logged.
        bool staysDoomed = world.IsBeingDestroyed(go) && parent && parent->gameObject().IsPendingDestroy();
        if (!staysDoomed)
            Debug::LogError(
                "Cannot move '" + go.Path() + "' to " +
                (parent ? "'" + parent->gameObject().Path() + "'" : std::string("the scene root")) +
                " while it or its new parent is being destroyed");
        return;
    }
    bool wasActive = go.ActiveInHierarchy();
    // Read before the links change, since afterwards these would be measured from the new parent.
    Vec3 worldPos = Position();
    float worldRot = RotationZ();
    Vec3 worldScale = LossyScale();

    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        auto& roots = RootsOf(go);
        roots.erase(std::find(roots.begin(), roots.end(), &go));
    }
    _parent = parent;
    // The local values are the same but now count from another parent, so the whole subtree goes
    // stale even when worldPositionStays is false.
    WorldMoved();
    if (parent) {
        parent->_children.push_back(this);
        go.GetWorld().MoveSubtreeToScene(go, parent->gameObject().GetScene());
    } else {
        // With no new parent the object becomes a root of the scene it was already in.
        RootsOf(go).push_back(&go);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 becomes 3. Under a scale of nearly zero the
        // world value itself is kept, which avoids an infinite local scale.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Comes last because it may run OnEnable or OnDisable, and those hooks must see the finished
    // move.
    go.GetWorld().OnParentChanged(go, wasActive);
}

}  // namespace engine
