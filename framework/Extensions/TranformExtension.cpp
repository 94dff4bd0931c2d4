#include "framework/Extensions/TranformExtension.h"

#include <deque>
#include <vector>

#include "framework/Extensions/StringExtension.h"

namespace Oxbrace {

namespace {

bool NameMatches(const engine::Transform& node, std::string_view childName, EStringMatchType matchType) {
    return IsMatchWith(node.gameObject().Name(), childName, matchType);
}

engine::Transform* FindDepthFirst(const engine::Transform& parent, std::string_view childName,
                                  EStringMatchType matchType) {
    for (engine::Transform* child : parent.Children()) {
        if (NameMatches(*child, childName, matchType)) return child;
        if (engine::Transform* found = FindDepthFirst(*child, childName, matchType)) return found;
    }
    return nullptr;
}

}  // namespace

void SetPosX(engine::Transform& tf, float x) {
    engine::Vec3 p = tf.Position();
    p.x = x;
    tf.SetPosition(p);
}
void SetPosY(engine::Transform& tf, float y) {
    engine::Vec3 p = tf.Position();
    p.y = y;
    tf.SetPosition(p);
}
void SetPosZ(engine::Transform& tf, float z) {
    engine::Vec3 p = tf.Position();
    p.z = z;
    tf.SetPosition(p);
}
void AddPosX(engine::Transform& tf, float delta) {
    SetPosX(tf, tf.Position().x + delta);
}
void AddPosY(engine::Transform& tf, float delta) {
    SetPosY(tf, tf.Position().y + delta);
}
void AddPosZ(engine::Transform& tf, float delta) {
    SetPosZ(tf, tf.Position().z + delta);
}

void SetLocalPosX(engine::Transform& tf, float x) {
    engine::Vec3 p = tf.LocalPosition();
    p.x = x;
    tf.SetLocalPosition(p);
}
void SetLocalPosY(engine::Transform& tf, float y) {
    engine::Vec3 p = tf.LocalPosition();
    p.y = y;
    tf.SetLocalPosition(p);
}
void SetLocalPosZ(engine::Transform& tf, float z) {
    engine::Vec3 p = tf.LocalPosition();
    p.z = z;
    tf.SetLocalPosition(p);
}
void AddLocalPosX(engine::Transform& tf, float delta) {
    SetLocalPosX(tf, tf.LocalPosition().x + delta);
}
void AddLocalPosY(engine::Transform& tf, float delta) {
    SetLocalPosY(tf, tf.LocalPosition().y + delta);
}
void AddLocalPosZ(engine::Transform& tf, float delta) {
    SetLocalPosZ(tf, tf.LocalPosition().z + delta);
}

namespace {
template <int Axis>
void SetAxis(engine::Vec3& v, float value) {
    if constexpr (Axis == 0) v.x = value;
    if constexpr (Axis == 1) v.y = value;
    if constexpr (Axis == 2) v.z = value;
}
template <int Axis>
float GetAxis(const engine::Vec3& v) {
    if constexpr (Axis == 0) return v.x;
    if constexpr (Axis == 1) return v.y;
    return v.z;
}
template <int Axis>
void SetEuler(engine::Transform& tf, float degrees) {
    engine::Vec3 e = tf.EulerAngles();
    SetAxis<Axis>(e, degrees);
    tf.SetEulerAngles(e);
}
template <int Axis>
void SetLocalEuler(engine::Transform& tf, float degrees) {
    engine::Vec3 e = tf.LocalEulerAngles();
    SetAxis<Axis>(e, degrees);
    tf.SetLocalEulerAngles(e);
}
}  // namespace

void SetEulerAngleX(engine::Transform& tf, float x) {
    SetEuler<0>(tf, x);
}
void SetEulerAngleY(engine::Transform& tf, float y) {
    SetEuler<1>(tf, y);
}
void SetEulerAngleZ(engine::Transform& tf, float z) {
    SetEuler<2>(tf, z);
}
void AddEulerAngleX(engine::Transform& tf, float delta) {
    SetEuler<0>(tf, GetAxis<0>(tf.EulerAngles()) + delta);
}
void AddEulerAngleY(engine::Transform& tf, float delta) {
    SetEuler<1>(tf, GetAxis<1>(tf.EulerAngles()) + delta);
}
void AddEulerAngleZ(engine::Transform& tf, float delta) {
    SetEuler<2>(tf, GetAxis<2>(tf.EulerAngles()) + delta);
}
void SetLocalEulerAngleX(engine::Transform& tf, float x) {
    SetLocalEuler<0>(tf, x);
}
void SetLocalEulerAngleY(engine::Transform& tf, float y) {
    SetLocalEuler<1>(tf, y);
}
void SetLocalEulerAngleZ(engine::Transform& tf, float z) {
    SetLocalEuler<2>(tf, z);
}
void AddLocalEulerAngleX(engine::Transform& tf, float delta) {
    SetLocalEuler<0>(tf, GetAxis<0>(tf.LocalEulerAngles()) + delta);
}
void AddLocalEulerAngleY(engine::Transform& tf, float delta) {
    SetLocalEuler<1>(tf, GetAxis<1>(tf.LocalEulerAngles()) + delta);
}
void AddLocalEulerAngleZ(engine::Transform& tf, float delta) {
    SetLocalEuler<2>(tf, GetAxis<2>(tf.LocalEulerAngles()) + delta);
}

void SetLocalScaleX(engine::Transform& tf, float x) {
    engine::Vec3 s = tf.LocalScale();
    s.x = x;
    tf.SetLocalScale(s);
}
void SetLocalScaleY(engine::Transform& tf, float y) {
    engine::Vec3 s = tf.LocalScale();
    s.y = y;
    tf.SetLocalScale(s);
}
void SetLocalScaleZ(engine::Transform& tf, float z) {
    engine::Vec3 s = tf.LocalScale();
    s.z = z;
    tf.SetLocalScale(s);
}
void AddLocalScaleX(engine::Transform& tf, float delta) {
    SetLocalScaleX(tf, tf.LocalScale().x + delta);
}
void AddLocalScaleY(engine::Transform& tf, float delta) {
    SetLocalScaleY(tf, tf.LocalScale().y + delta);
}
void AddLocalScaleZ(engine::Transform& tf, float delta) {
    SetLocalScaleZ(tf, tf.LocalScale().z + delta);
}

int GetChildCount(const engine::Transform& trans, bool includeInactive) {
    if (includeInactive) return trans.ChildCount();
    int count = 0;
    for (const engine::Transform* child : trans.Children())
        if (child->gameObject().ActiveSelf()) ++count;
    return count;
}

engine::Transform* FindDeepChildBFS(const engine::Transform& parent,
                                    std::optional<std::string_view> childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    // Starting from parent's children rather than parent keeps parent itself out of the result.
    std::deque<engine::Transform*> queue(parent.Children().begin(), parent.Children().end());
    while (!queue.empty()) {
        engine::Transform* node = queue.front();
        queue.pop_front();
        if (NameMatches(*node, *childName, matchType)) return node;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

engine::Transform* FindDeepChildDFS(const engine::Transform& parent,
                                    std::optional<std::string_view> childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    return FindDepthFirst(parent, *childName, matchType);
}

void DestroyAllChildren(engine::Transform& transform, std::optional<std::string_view> exceptChildName,
                        EStringMatchType matchType) {
    detail::DestroyAllChildren(transform, nullptr, exceptChildName, matchType);
}

void detail::DestroyAllChildren(engine::Transform& transform, SpareChild spareByType,
                                std::optional<std::string_view> exceptChildName, EStringMatchType matchType) {
    // A snapshot, so that whatever a destroy does to the child list cannot move the walk.
    const std::vector<engine::Transform*> children = transform.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->gameObject();
        if (exceptChildName && NameMatches(**it, *exceptChildName, matchType)) continue;
        if (spareByType && spareByType(child)) continue;
        engine::GameObject::Destroy(child);
    }
}

}  // namespace Oxbrace
