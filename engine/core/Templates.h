#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// Builds a fresh object tree under parent (null: the scene root) and returns its root.
using TemplateFactory = std::function<GameObject&(Transform* parent)>;

// A named template (prefab), registered by a path of folders and a name, such as "Units/K1".
struct Template {
    std::string path;
    std::string name;  // last segment of the path; the root of every copy is named after it
    TemplateFactory factory;
};

class Templates {
public:
    static void Register(const std::string& path, TemplateFactory factory);
    static void Unregister(const std::string& path);
    static void Clear();
    // The registered paths that start with prefix (a folder and its slash: all it holds), sorted.
    static std::vector<std::string> PathsStartingWith(const std::string& prefix);
    // Synchronous load by path; null when nothing is registered there.
    static const Template* Load(const std::string& path);
    // Load by address: completes on a later frame with the template or null.
    static Task<const Template*> LoadAsync(const std::string& address);

    // Every Awake of the new tree runs after the whole tree is built.
    static GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Instantiates and returns the root's component T (null when the root has none).
    template <class T>
    static T* Instantiate(const Template& t, Transform* parent = nullptr) {
        return Instantiate(t, parent).GetComponent<T>();
    }

private:
    static std::unordered_map<std::string, Template>& Registry();
};

}  // namespace engine
