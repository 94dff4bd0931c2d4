/*
 * Records one scene: a name and handle fixed at construction, a loaded flag, and the ordered root
 * objects. Other code reads it through const accessors, while the friend classes edit the list
 * directly; the raw pointers own nothing.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class ELoadSceneMode { Single, Additive };

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<GameObject*>& RootObjects() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    std::string _name;
    int _handle;
    // Turns false as soon as unloading begins, while the objects still exist until the
    // end-of-frame pass.
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
