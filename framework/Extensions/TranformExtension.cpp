#include "framework/Extensions/TranformExtension.h"

#include <deque>
#include <vector>

#include "framework/Extensions/StringExtension.h"

namespace Oxbrace {

namespace {

// The node's name goes in as the text and childName as the string compared with it; the order
// matters for a match that treats its two sides differently, such as a substring test.
bool NameMatches(const engine::Transform& node, std::string_view childName, EStringMatchType matchType) {
    return IsMatchWith(node.gameObject().Name(), childName, matchType);
}

// Recursive walk behind FindDeepChildDFS; the parent passed in is not tested itself. With children
// A and B, where A holds C, the order is A, C, B. The recursion goes as deep as the tree.
engine::Transform* FindDepthFirst(const engine::Transform& parent, std::string_view childName,
                                  EStringMatchType matchType) {
    for (engine::Transform* child : parent.Children()) {
        // Testing the child before its subtree is what makes the order pre-order.
        if (NameMatches(*child, childName, matchType)) return child;
        // The first non-null result is passed up through each level, so later siblings are not
        // visited.
        if (engine::Transform* found = FindDepthFirst(*child, childName, matchType)) return found;
    }
    return nullptr;
}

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

// One of a transform's vectors, read and written whole, whose components the per-axis setters change.
template <engine::Vec3 (engine::Transform::*Read)() const, void (engine::Transform::*Write)(engine::Vec3)>
struct Channel {
    template <int Axis>
    static void Set(engine::Transform& tf, float value) {
        engine::Vec3 v = (tf.*Read)();
        SetAxis<Axis>(v, value);
        (tf.*Write)(v);
    }
    template <int Axis>
    static void Add(engine::Transform& tf, float delta) {
        Set<Axis>(tf, GetAxis<Axis>((tf.*Read)()) + delta);
    }
};

using Position = Channel<&engine::Transform::Position, &engine::Transform::SetPosition>;
using LocalPosition = Channel<&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition>;
using Euler = Channel<&engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles>;
using LocalEuler = Channel<&engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles>;
using LocalScale = Channel<&engine::Transform::LocalScale, &engine::Transform::SetLocalScale>;

}  // namespace

void SetPosX(engine::Transform& tf, float x) {
    Position::Set<0>(tf, x);
}
void SetPosY(engine::Transform& tf, float y) {
    Position::Set<1>(tf, y);
}
void SetPosZ(engine::Transform& tf, float z) {
    Position::Set<2>(tf, z);
}
void AddPosX(engine::Transform& tf, float delta) {
    Position::Add<0>(tf, delta);
}
void AddPosY(engine::Transform& tf, float delta) {
    Position::Add<1>(tf, delta);
}
void AddPosZ(engine::Transform& tf, float delta) {
    Position::Add<2>(tf, delta);
}

void SetLocalPosX(engine::Transform& tf, float x) {
    LocalPosition::Set<0>(tf, x);
}
void SetLocalPosY(engine::Transform& tf, float y) {
    LocalPosition::Set<1>(tf, y);
}
void SetLocalPosZ(engine::Transform& tf, float z) {
    LocalPosition::Set<2>(tf, z);
}
void AddLocalPosX(engine::Transform& tf, float delta) {
    LocalPosition::Add<0>(tf, delta);
}
void AddLocalPosY(engine::Transform& tf, float delta) {
    LocalPosition::Add<1>(tf, delta);
}
void AddLocalPosZ(engine::Transform& tf, float delta) {
    LocalPosition::Add<2>(tf, delta);
}

void SetEulerAngleX(engine::Transform& tf, float x) {
    Euler::Set<0>(tf, x);
}
void SetEulerAngleY(engine::Transform& tf, float y) {
    Euler::Set<1>(tf, y);
}
void SetEulerAngleZ(engine::Transform& tf, float z) {
    Euler::Set<2>(tf, z);
}
void AddEulerAngleX(engine::Transform& tf, float delta) {
    Euler::Add<0>(tf, delta);
}
void AddEulerAngleY(engine::Transform& tf, float delta) {
    Euler::Add<1>(tf, delta);
}
void AddEulerAngleZ(engine::Transform& tf, float delta) {
    Euler::Add<2>(tf, delta);
}

void SetLocalEulerAngleX(engine::Transform& tf, float x) {
    LocalEuler::Set<0>(tf, x);
}
void SetLocalEulerAngleY(engine::Transform& tf, float y) {
    LocalEuler::Set<1>(tf, y);
}
void SetLocalEulerAngleZ(engine::Transform& tf, float z) {
    LocalEuler::Set<2>(tf, z);
}
void AddLocalEulerAngleX(engine::Transform& tf, float delta) {
    LocalEuler::Add<0>(tf, delta);
}
void AddLocalEulerAngleY(engine::Transform& tf, float delta) {
    LocalEuler::Add<1>(tf, delta);
}
void AddLocalEulerAngleZ(engine::Transform& tf, float delta) {
    LocalEuler::Add<2>(tf, delta);
}

void SetLocalScaleX(engine::Transform& tf, float x) {
    LocalScale::Set<0>(tf, x);
}
void SetLocalScaleY(engine::Transform& tf, float y) {
    LocalScale::Set<1>(tf, y);
}
void SetLocalScaleZ(engine::Transform& tf, float z) {
    LocalScale::Set<2>(tf, z);
}
void AddLocalScaleX(engine::Transform& tf, float delta) {
    LocalScale::Add<0>(tf, delta);
}
void AddLocalScaleY(engine::Transform& tf, float delta) {
    LocalScale::Add<1>(tf, delta);
}
void AddLocalScaleZ(engine::Transform& tf, float delta) {
    LocalScale::Add<2>(tf, delta);
}

// Direct children only; grandchildren are not counted in either mode.
int GetChildCount(const engine::Transform& trans, bool includeInactive) {
    if (includeInactive) return trans.ChildCount();
    int count = 0;
    for (const engine::Transform* child : trans.Children())
        if (child->gameObject().ActiveSelf()) ++count;
    return count;
}

engine::Transform* FindDeepChildBFS(const engine::Transform& parent,
                                    std::optional<std::string_view> childName, EStringMatchType matchType) {
    // Leaves early because *childName below needs a value to be present.
    if (!childName) return nullptr;
    // Starting from parent's children rather than parent keeps parent itself out of the result.
    std::deque<engine::Transform*> queue(parent.Children().begin(), parent.Children().end());
    // The queue holds nodes level by level, so a whole level is tested before the next one. If A
    // holds an X and another X follows A as its sibling, this finds the sibling, while
    // FindDeepChildDFS finds the one inside A.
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

// A child survives if either its name or the filter spares it. A missing name or a null filter
// switches that test off, so with neither present every direct child is destroyed.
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
