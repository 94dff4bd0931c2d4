#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace viewtest {

// The parts of a view, found as a person or a play script finds them: by the name of the object, which
// is the name of the field that holds it without its underscore. A name is looked for anywhere under
// the owner, hidden objects included, and must name exactly one object there; a path ("adsButton/label")
// goes down from the one object its first step names. A part that is missing, or named twice, throws
// with its name, so a test never reads a stand-in.
namespace detail {

inline void CollectNamed(const engine::Transform& t, std::string_view name,
                         std::vector<engine::GameObject*>& found) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::Transform& child = *t.GetChild(i);
        if (child.gameObject().Name() == name) found.push_back(&child.gameObject());
        CollectNamed(child, name, found);
    }
}

}  // namespace detail

inline engine::GameObject& PartObject(const engine::GameObject& owner, std::string_view name) {
    const std::string where = "'" + std::string(name) + "' under '" + owner.Name() + "'";
    // A path starts at the one object named by its first step and goes down from there.
    const size_t slash = name.find('/');
    std::vector<engine::GameObject*> found;
    detail::CollectNamed(owner.transform(), name.substr(0, slash), found);
    if (found.empty()) throw std::logic_error("no part " + where);
    if (found.size() > 1) throw std::logic_error("more than one part " + where + ": give its path");
    if (slash == std::string_view::npos) return *found.front();
    engine::Transform* t = found.front()->transform().Find(name.substr(slash + 1));
    if (!t) throw std::logic_error("no part " + where);
    return t->gameObject();
}

inline engine::GameObject& PartObject(const engine::Component& owner, std::string_view name) {
    return PartObject(owner.gameObject(), name);
}

// The component T on the part of that name.
template <class T, class Owner>
T& Part(const Owner& owner, std::string_view name) {
    engine::GameObject& go = PartObject(owner, name);
    T* component = go.GetComponent<T>();
    if (!component)
        throw std::logic_error("part '" + std::string(name) + "' has no " + typeid(T).name() + " component");
    return *component;
}

// The rectangle of the part of that name.
template <class Owner>
engine::RectTransform& PartRect(const Owner& owner, std::string_view name) {
    return static_cast<engine::RectTransform&>(PartObject(owner, name).transform());
}

// Every T under the owner (the owner's own included), hidden ones too, in the order of the tree.
template <class T, class Owner>
std::vector<T*> PartsOf(const Owner& owner) {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<engine::Component, Owner>)
        owner.gameObject().template GetComponentsInChildren<T>(out, true);
    else
        owner.template GetComponentsInChildren<T>(out, true);
    return out;
}

// The one T under the owner (the owner's own included), for a part known by its kind.
template <class T, class Owner>
T& Only(const Owner& owner) {
    std::vector<T*> all = PartsOf<T>(owner);
    if (all.size() != 1)
        throw std::logic_error(std::to_string(all.size()) + " parts of kind " + typeid(T).name() +
                               " where one was looked for");
    return *all.front();
}

}  // namespace viewtest
