#pragma once

#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Extensions/EStringMatchType.h"

namespace Oxbrace {

// Per-axis setters: each reads the whole vector, replaces one component and writes the whole vector
// back; each Add sets that component to its current value plus delta. Turns about x and y are kept on
// the transform but not drawn: the renderer is 2D.

void SetPosX(engine::Transform& tf, float x);
void SetPosY(engine::Transform& tf, float y);
void SetPosZ(engine::Transform& tf, float z);
void AddPosX(engine::Transform& tf, float delta);
void AddPosY(engine::Transform& tf, float delta);
void AddPosZ(engine::Transform& tf, float delta);

void SetLocalPosX(engine::Transform& tf, float x);
void SetLocalPosY(engine::Transform& tf, float y);
void SetLocalPosZ(engine::Transform& tf, float z);
void AddLocalPosX(engine::Transform& tf, float delta);
void AddLocalPosY(engine::Transform& tf, float delta);
void AddLocalPosZ(engine::Transform& tf, float delta);

void SetEulerAngleX(engine::Transform& tf, float x);
void SetEulerAngleY(engine::Transform& tf, float y);
void SetEulerAngleZ(engine::Transform& tf, float z);
void AddEulerAngleX(engine::Transform& tf, float delta);
void AddEulerAngleY(engine::Transform& tf, float delta);
void AddEulerAngleZ(engine::Transform& tf, float delta);
void SetLocalEulerAngleX(engine::Transform& tf, float x);
void SetLocalEulerAngleY(engine::Transform& tf, float y);
void SetLocalEulerAngleZ(engine::Transform& tf, float z);
void AddLocalEulerAngleX(engine::Transform& tf, float delta);
void AddLocalEulerAngleY(engine::Transform& tf, float delta);
void AddLocalEulerAngleZ(engine::Transform& tf, float delta);

void SetLocalScaleX(engine::Transform& tf, float x);
void SetLocalScaleY(engine::Transform& tf, float y);
void SetLocalScaleZ(engine::Transform& tf, float z);
void AddLocalScaleX(engine::Transform& tf, float delta);
void AddLocalScaleY(engine::Transform& tf, float delta);
void AddLocalScaleZ(engine::Transform& tf, float delta);

// Tree queries. Children are visited in index order; inactive ones count unless said otherwise.

// Without includeInactive only the children whose own active flag is set are counted.
int GetChildCount(const engine::Transform& trans, bool includeInactive);

// Breadth-first below parent: the shallowest match, never parent itself. No name, or no match: null.
engine::Transform* FindDeepChildBFS(const engine::Transform& parent,
                                    std::optional<std::string_view> childName,
                                    EStringMatchType matchType = EStringMatchType::Exactly);
// Depth-first, pre-order: the first match in that order. No name, or no match: null.
engine::Transform* FindDeepChildDFS(const engine::Transform& parent,
                                    std::optional<std::string_view> childName,
                                    EStringMatchType matchType = EStringMatchType::Exactly);

// Destroys every direct child (at the end of the frame, as the engine destroys) except those whose
// name matches exceptChildName under matchType.
void DestroyAllChildren(engine::Transform& transform,
                        std::optional<std::string_view> exceptChildName = std::nullopt,
                        EStringMatchType matchType = EStringMatchType::Exactly);

namespace detail {
using SpareChild = bool (*)(const engine::GameObject&);
void DestroyAllChildren(engine::Transform& transform, SpareChild spareByType,
                        std::optional<std::string_view> exceptChildName, EStringMatchType matchType);
}  // namespace detail

// As above, also sparing every child that carries a component of type ExceptChildType.
template <class ExceptChildType>
void DestroyAllChildren(engine::Transform& transform,
                        std::optional<std::string_view> exceptChildName = std::nullopt,
                        EStringMatchType matchType = EStringMatchType::Exactly) {
    detail::DestroyAllChildren(
        transform,
        [](const engine::GameObject& child) { return child.GetComponent<ExceptChildType>() != nullptr; },
        exceptChildName, matchType);
}

}  // namespace Oxbrace
