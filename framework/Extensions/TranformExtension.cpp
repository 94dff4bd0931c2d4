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

void SetEulerAngleZ(engine::Transform& tf, float z) {
    tf.SetRotationZ(z);
}
void AddEulerAngleZ(engine::Transform& tf, float delta) {
    SetEulerAngleZ(tf, tf.RotationZ() + delta);
}
void SetLocalEulerAngleZ(engine::Transform& tf, float z) {
    tf.SetLocalRotationZ(z);
}
void AddLocalEulerAngleZ(engine::Transform& tf, float delta) {
    SetLocalEulerAngleZ(tf, tf.LocalRotationZ() + delta);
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
