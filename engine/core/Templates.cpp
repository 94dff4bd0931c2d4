/*
 * Keeps one process-wide map from path to object factory and builds object trees from it. Register
 * stores an entry, Load hands out a pointer into the map, and Instantiate runs the factory inside
 * a build scope of the current world. RunStatics empties the map when the last world ends, so a
 * new run has to register its templates again.
 */
#include "engine/core/Templates.h"

#include <algorithm>

#include "engine/core/RunStatics.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The templates are the game's to register for each run; none are left over from the last.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&Templates::Clear);
}  // namespace

std::unordered_map<std::string, Template>& Templates::Registry() {
    static std::unordered_map<std::string, Template> registry;
    return registry;
}

void Templates::Register(const std::string& path, TemplateFactory factory) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path registered twice keeps the later factory; "Units/K1" is stored under its full path
    // with the name "K1".
    Registry()[path] = Template{path, std::move(name), std::move(factory)};
}

void Templates::Unregister(const std::string& path) {
    Registry().erase(path);
}

void Templates::Clear() {
    Registry().clear();
}

std::vector<std::string> Templates::PathsStartingWith(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Registry())
        if (path.starts_with(prefix)) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Template* Templates::Load(const std::string& path) {
    auto it = Registry().find(path);
    // The pointer survives further registrations, as unordered_map does not move its elements, but
    // not Unregister or Clear.
    return it == Registry().end() ? nullptr : &it->second;
}

Task<const Template*> Templates::LoadAsync(const std::string& address) {
    Task<const Template*> task;
    // The lookup happens when the posted call runs, so a template registered in the meantime is
    // still found.
    World::Current().Post([task, address]() mutable { task.SetResult(Load(address)); });
    return task;
}

GameObject& Templates::Instantiate(const Template& t, Transform* parent) {
    World& world = World::Current();
    // Open until this function returns, so the root already has its final name when its Awake
    // runs.
    World::BuildScope scope(world);
    GameObject& root = t.factory(parent);
    root.SetName(t.name);
    return root;
}

}  // namespace engine
