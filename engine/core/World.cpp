/*
 * Owns the scenes, objects, behaviours and routines of a run and drives them frame by frame
 * through Step. Destroy flags things at once, while FlushDestroys runs their hooks and frees them
 * at the end of the frame. _behaviours and _behaviourFlags are parallel lists indexed by a
 * component's _behaviourIndex, and the two bit lists of updaters are derived from those flags.
 * Hooks may call back into the world, so state is set before a hook runs, and lists that hooks can
 * change are swapped out, copied or walked by index.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Head of a chain of living worlds, linked through _previous from the newest to the oldest.
World* g_current = nullptr;
}

World::World() : _previous(g_current) {
    g_current = this;
    // The survivors' scene stays at index 0 for the life of the world; loops that load, unload or
    // look up scenes stop short of it or start at 1.
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0));
    _survivors = _scenes.back().get();
    _activeScene = &NewScene("Untitled");
}

World::~World() {
    // Runs while this world is still linked in, so a teardown hook that asks for World::Current
    // gets a world.
    DestroyAll();
    // Worlds may end out of order (a test replaces its world by a new one): unlink this one from the
    // chain without making an older, possibly destroyed, world current.
    if (g_current == this) {
        g_current = _previous;
    } else {
        for (World* w = g_current; w; w = w->_previous)
            if (w->_previous == this) {
                // With C over B over A, ending B links C to A, so that ending C later makes A
                // current and not the freed B.
                w->_previous = _previous;
                break;
            }
    }
    // The run is over: the next world starts from the statics of a fresh process.
    if (!g_current) RunStatics::ResetAll();
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No engine world exists");
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    _sceneBuilders[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return _sceneBuilders.count(name) != 0;
}

Scene& World::NewScene(const std::string& name) {
    // Scenes are held by pointer, so the reference stays good while _scenes grows or shifts.
    _scenes.push_back(std::make_unique<Scene>(name, _nextSceneHandle++));
    return *_scenes.back();
}

void World::BuildScene(Scene& scene, const std::string& name) {
    auto it = _sceneBuilders.find(name);
    if (it == _sceneBuilders.end()) return;
    // A builder may load a further scene; saving the outer one lets its own later objects still
    // land in the right scene.
    Scene* outer = _buildingScene;
    _buildingScene = &scene;
    {
        BuildScope scope(*this);
        it->second(scene);
        // Put back before the scope closes, because closing it may run Awake: objects made there
        // without a parent belong to the outer or active scene, not to this one.
        _buildingScene = outer;
    }
}

Scene& World::LoadScene(const std::string& name, ELoadSceneMode mode) {
    if (!HasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    if (mode == ELoadSceneMode::Single) {
        // Every scene but the survivors' goes; their objects are destroyed at the end of this frame.
        for (size_t i = _scenes.size(); i-- > 1;) {
            UnloadSceneObjects(*_scenes[i]);
            // The Scene itself is kept alive here because its doomed objects still point to it
            // until FlushDestroys has freed them.
            _unloading.push_back(std::move(_scenes[i]));
            _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Scene& scene = NewScene(name);
    // An additive scene becomes active only when no loaded scene holds that place. This is set
    // before the build, so hooks that run during it already see the new active scene.
    if (mode == ELoadSceneMode::Single || !_activeScene || !_activeScene->IsLoaded()) _activeScene = &scene;
    BuildScene(scene, name);
    onSceneLoaded.Invoke(scene, mode);
    return scene;
}

Task<Scene*> World::LoadSceneAsync(const std::string& name, ELoadSceneMode mode) {
    // Checked here so that an unknown name throws to the caller and not later, out of a posted
    // call.
    if (!HasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    Task<Scene*> task;
    Post([this, name, mode, task]() mutable { task.SetResult(&LoadScene(name, mode)); });
    return task;
}

void World::UnloadSceneObjects(Scene& scene) {
    // Cleared at once so that SetActiveScene refuses a scene whose objects are on their way out.
    scene._loaded = false;
    for (GameObject* root : std::vector<GameObject*>(scene._roots)) Destroy(*root);
}

bool World::UnloadScene(const std::string& name) {
    // Starts at 1, so the survivors' scene cannot be unloaded by name. When two scenes share a
    // name, the first in the list goes.
    for (size_t i = 1; i < _scenes.size(); ++i) {
        if (_scenes[i]->Name() != name) continue;
        Scene* scene = _scenes[i].get();
        UnloadSceneObjects(*scene);
        _unloading.push_back(std::move(_scenes[i]));
        _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i));
        // NewObject dereferences _activeScene, so it must be replaced at once: by the last scene
        // in the list, or by a new empty one when none is left.
        if (_activeScene == scene)
            _activeScene = _scenes.size() > 1 ? _scenes.back().get() : &NewScene("Untitled");
        return true;
    }
    return false;
}

Scene* World::GetScene(const std::string& name) const {
    for (size_t i = 1; i < _scenes.size(); ++i)
        if (_scenes[i]->Name() == name) return _scenes[i].get();
    return nullptr;
}

bool World::SetActiveScene(Scene& scene) {
    if (&scene == _survivors || !scene.IsLoaded()) return false;
    _activeScene = &scene;
    return true;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (size_t i = 1; i < _scenes.size(); ++i) out.push_back(_scenes[i].get());
    // Listed last and only when it holds something, so FindByPath tries the ordinary scenes first.
    if (!_survivors->_roots.empty()) out.push_back(_survivors);
    return out;
}

void World::MoveToSurvivors(GameObject& go) {
    if (IsBeingDestroyed(go)) return;
    // Made a root first, keeping its world place, so that the erase below finds it in its scene's
    // root list.
    if (go.transform().Parent()) go.transform().SetParent(nullptr);
    auto& roots = go._scene->_roots;
    roots.erase(std::find(roots.begin(), roots.end(), &go));
    MoveSubtreeToScene(go, *_survivors);
    _survivors->_roots.push_back(&go);
}

void World::MoveSubtreeToScene(GameObject& go, Scene& scene) {
    // Each object holds its own scene pointer, so a move has to rewrite the whole subtree.
    go._scene = &scene;
    for (Transform* child : go.transform().Children()) MoveSubtreeToScene(child->gameObject(), scene);
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    auto ok = [&](const GameObject& go) {
        return !go.IsPendingDestroy() && (includeInactive || go.ActiveInHierarchy());
    };
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->_roots) {
            if (root->Name() != head || root->IsPendingDestroy()) continue;
            if (slash == std::string_view::npos) {
                // An inactive match does not end the search when inactive objects are excluded; a
                // later root of the same name may do.
                if (ok(*root)) return root;
                continue;
            }
            // Several children may share a name: try each branch until one matches all the way.
            std::vector<const Transform*> frontier{&root->transform()};
            std::string_view rest = path.substr(slash + 1);
            // Goes down one level a round. For "A/B/C" under root A, the first round keeps the
            // children named B and the second keeps their children named C. An empty frontier
            // means this root has no match.
            while (!frontier.empty() && !rest.empty()) {
                size_t s = rest.find('/');
                std::string_view part = rest.substr(0, s);
                std::vector<const Transform*> next;
                for (const Transform* t : frontier)
                    for (Transform* c : t->Children())
                        if (c->gameObject().Name() == part && !c->gameObject().IsPendingDestroy())
                            next.push_back(c);
                frontier = std::move(next);
                rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
            }
            // Checking the last object is enough, since an object is active in the hierarchy only
            // below active parents.
            for (const Transform* t : frontier)
                if (ok(t->gameObject())) return &t->gameObject();
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- objects and activation

GameObject& World::NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // A parent decides the scene. Without one, the scene being built takes the object, and
    // otherwise the active scene does.
    Scene& scene =
        parent ? parent->gameObject().GetScene() : (_buildingScene ? *_buildingScene : *_activeScene);
    // The end-of-frame pass has listed the subtree it is deleting: a child added to it now would be left
    // pointing at its freed parent. It is made at the scene's root and goes at the end of the frame all the
    // same.
    bool parentBeingDestroyed =
        parent && IsBeingDestroyed(parent->gameObject()) &&
        std::find(_doomed.begin(), _doomed.end(), &parent->gameObject()) != _doomed.end();
    if (parentBeingDestroyed) {
        Debug::LogError("'" + name + "' cannot be made under '" + parent->gameObject().Path() +
                        "' while it is being destroyed; it is made at the scene root and destroyed");
        parent = nullptr;
    }
    auto owned = std::make_unique<GameObject>(GameObject::ConstructionKey{}, *this, scene, std::move(name));
    GameObject& go = *owned;
    // The object's own slot in _objects, which lets FlushDestroys remove it without a search.
    go._storageIndex = _objects.size();
    _objects.push_back(std::move(owned));

    Transform& t = *transform;
    t._gameObject = &go;
    t._transform = &t;
    // Marked as awoken so that WakeComponent passes over it; a transform takes no slot among the
    // behaviours.
    t._awoken = true;
    go._transform = &t;
    go._components.push_back(std::move(transform));

    if (parent) {
        t._parent = parent;
        parent->_children.push_back(&t);
        go._activeInHierarchy = parent->gameObject()._activeInHierarchy;
        go._pendingDestroy = parent->gameObject()._pendingDestroy;  // goes with its doomed parent
    } else {
        scene._roots.push_back(&go);
        go._activeInHierarchy = true;
    }
    if (parentBeingDestroyed) Destroy(go);
    return go;
}

void World::OnComponentAdded(Component& c) {
    // Nothing is lost on an inactive object: Activate wakes its components when it is switched on.
    if (!c._gameObject->_activeInHierarchy) return;
    if (_buildDepth > 0) {
        // The flag keeps a component from being queued twice, as Activate can queue it too during
        // the same build.
        if (!c._queuedForAwake) {
            c._queuedForAwake = true;
            _awakeQueue.push_back(&c);
        }
        return;
    }
    WakeComponent(c);
    CallOnEnable(c);
}

void World::EndBuild() {
    // Scopes nest, so a template made inside a scene builder waits for the outermost scope to
    // close.
    if (--_buildDepth > 0) return;
    while (!_awakeQueue.empty()) {
        std::vector<Component*> queue;
        // Taken out before the walk because an Awake may build more objects. That inner build
        // fills and drains _awakeQueue without touching the list being walked here.
        queue.swap(_awakeQueue);
        for (Component* c : queue) {
            c->_queuedForAwake = false;
            // One switched off since it was queued is left asleep. Its flag is already cleared, so
            // it can be queued or woken again when its object is switched on.
            if (c->_pendingDestroy || !c->_gameObject->_activeInHierarchy) continue;
            WakeComponent(*c);
            CallOnEnable(*c);
        }
    }
}

void World::WakeComponent(Component& c) {
    if (c._awoken) return;
    // Set before the hook, so an Awake that switches its own object off and on does not run twice.
    c._awoken = true;
    if (!c._receivesMessages) return;
    // From here on the component is found by this index, so both lists must grow together.
    c._behaviourIndex = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&c);
    // Woken once: not started yet, and so in neither run list.
    _behaviourFlags.push_back({false, true, c._updates, c._lateUpdates});
    // One bit per behaviour, rounded up to whole words: 64 behaviours need one word, 65 need two.
    const size_t words = (_behaviours.size() + 63) / 64;
    if (_updaters.size() < words) _updaters.resize(words), _lateUpdaters.resize(words);
    _startsPending = true;
    c.Awake();
}

void World::CallOnEnable(Component& c) {
    if (c._enableCalled || !c._enabled || !c._awoken || c._pendingDestroy || !c._receivesMessages) return;
    if (!c._gameObject->_activeInHierarchy) return;
    // Set before the hook and cleared before OnDisable, so the two stay paired even when a hook
    // switches the component or its object again.
    c._enableCalled = true;
    c.OnEnable();
}

void World::CallOnDisable(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    c.OnDisable();
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    // A component not yet woken has no slot; its _enabled is simply read when it wakes.
    if (c._behaviourIndex >= 0) {
        const auto index = static_cast<size_t>(c._behaviourIndex);
        BehaviourFlags flags = _behaviourFlags[index];
        // mayRun is a quick filter. It may be true for a component that cannot run, since passes
        // check the real state too, but false makes them skip it, so enabling must always set it.
        flags.mayRun = enabled;
        SetFlags(index, flags);
    }
    _startsPending = _startsPending || enabled;
    if (enabled)
        CallOnEnable(c);
    else
        CallOnDisable(c);
}

void World::SetActive(GameObject& go, bool active) {
    // This is the object's own switch. Under an inactive parent the choice is just recorded and
    // takes effect when the parent comes on.
    if (go._activeSelf == active) return;
    go._activeSelf = active;
    RefreshActive(go);
}

void World::OnParentChanged(GameObject& go, bool /*wasActiveInHierarchy*/) {
    Transform* parent = go._transform->_parent;
    // Moved under a doomed parent, it goes with that parent's subtree, so it must be flagged as part of it:
    // else a hook of the end-of-frame pass could still move it out of a subtree that is being freed.
    if (!go._pendingDestroy && parent && parent->gameObject()._pendingDestroy) MarkDestroy(go);
    // Moved out from under a doomed parent, an object still goes at the end of the frame, now as a root of
    // its own; else it would stay flagged for destruction for ever.
    if (go._pendingDestroy) {
        // As the top of its own doomed subtree it needs a queue entry; the search avoids a second
        // one for an object already queued.
        if ((!parent || !parent->gameObject()._pendingDestroy) &&
            std::find(_destroyQueue.begin(), _destroyQueue.end(), &go) == _destroyQueue.end())
            _destroyQueue.push_back(&go);
    }
    RefreshActive(go);
}

void World::RefreshActive(GameObject& go) {
    Transform* parent = go._transform->_parent;
    bool should = go._activeSelf && (parent ? parent->gameObject()._activeInHierarchy : true);
    // Hooks run only on a real change, so moving between two active parents triggers none.
    if (should == go._activeInHierarchy) return;
    if (should)
        Activate(go);
    else
        Deactivate(go);
}

void World::SetMayRun(const GameObject& go, bool mayRun) {
    _startsPending = _startsPending || mayRun;
    for (const auto& c : go._components) {
        // Skips the transform and components not yet woken, which have no slot.
        if (c->_behaviourIndex < 0) continue;
        const auto index = static_cast<size_t>(c->_behaviourIndex);
        BehaviourFlags flags = _behaviourFlags[index];
        flags.mayRun = mayRun;
        SetFlags(index, flags);
    }
}

void World::SetFlags(size_t index, BehaviourFlags now) {
    BehaviourFlags& was = _behaviourFlags[index];
    // Stale lists are rebuilt from the flags before their next use, so then it is enough to store
    // the flags.
    if (!_runListsStale) {
        // Index 70 is bit 6 of word 1.
        const uint64_t bit = uint64_t{1} << (index % 64);
        auto edit = [&](std::vector<uint64_t>& list, bool BehaviourFlags::*message) {
            if (now.mayRun && now.started && now.*message)
                list[index / 64] |= bit;
            else
                list[index / 64] &= ~bit;
        };
        edit(_updaters, &BehaviourFlags::updates);
        edit(_lateUpdaters, &BehaviourFlags::lateUpdates);
    }
    was = now;
}

void World::Activate(GameObject& go) {
    go._activeInHierarchy = true;
    SetMayRun(go, true);  // before any OnEnable, so that one switching the object off again is not undone
    // Walked by index with the size read each time, because a hook may add components to this
    // object.
    for (size_t i = 0; i < go._components.size(); ++i) {
        if (!go._activeInHierarchy) return;  // a hook switched it off again
        Component& c = *go._components[i];
        if (c._pendingDestroy || !c._receivesMessages) continue;
        // During a build Awake must wait for the whole tree. A component that is already awake
        // goes on to its OnEnable at once.
        if (!c._awoken && _buildDepth > 0) {
            if (!c._queuedForAwake) {
                c._queuedForAwake = true;
                _awakeQueue.push_back(&c);
            }
            continue;
        }
        WakeComponent(c);
        CallOnEnable(c);
    }
    // The children as they were, on a shared stack: hooks may reparent them, and a copy per call
    // would allocate each time a pooled object is taken or put back.
    const size_t base = _childScratch.size();
    _childScratch.insert(_childScratch.end(), go._transform->_children.begin(),
                         go._transform->_children.end());
    for (size_t i = base; i < _childScratch.size() && go._activeInHierarchy; ++i) {
        // Read by index, as nested calls may make the vector reallocate.
        Transform* child = _childScratch[i];
        GameObject& cg = child->gameObject();
        // Checked again at its turn: an earlier hook may have moved the child away or already
        // switched it on.
        if (child->_parent == go._transform && cg._activeSelf && !cg._activeInHierarchy) Activate(cg);
    }
    _childScratch.resize(base);
}

void World::Deactivate(GameObject& go) {
    go._activeInHierarchy = false;
    SetMayRun(go, false);  // before any OnDisable, so that one switching the object on again is not undone
    for (size_t i = 0; i < go._components.size(); ++i) {
        Component& c = *go._components[i];
        // OnDisable comes before the routines are stopped. They are destroyed, not paused, so
        // switching the object on again does not bring them back.
        CallOnDisable(c);
        StopRoutinesOf(c);
    }
    const size_t base = _childScratch.size();
    _childScratch.insert(_childScratch.end(), go._transform->_children.begin(),
                         go._transform->_children.end());
    for (size_t i = base; i < _childScratch.size(); ++i) {
        Transform* child = _childScratch[i];
        GameObject& cg = child->gameObject();
        // A child already switched off by its own flag has had its hooks and is skipped.
        if (child->_parent == go._transform && cg._activeInHierarchy) Deactivate(cg);
    }
    _childScratch.resize(base);
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject& go) {
    if (go._pendingDestroy) return;
    // The whole subtree is flagged at once, so lookups pass over it for the rest of the frame,
    // while the memory stays valid until FlushDestroys.
    MarkDestroy(go);
    _destroyQueue.push_back(&go);
}

void World::MarkDestroy(GameObject& go) {
    go._pendingDestroy = true;
    // Only the top object is queued by Destroy; those below it carry just the flag.
    for (Transform* child : go._transform->_children) MarkDestroy(child->gameObject());
}

void World::Destroy(Component& c) {
    if (&c == c._gameObject->_transform) {
        Debug::LogError("Destroying the transform is not allowed; destroy the object instead");
        return;
    }
    if (c._pendingDestroy || c._gameObject->_pendingDestroy) return;  // a doomed object takes it along
    // Passes skip the component from now on, but its OnDisable and OnDestroy wait for the end of
    // the frame.
    c._pendingDestroy = true;
    _componentDestroyQueue.push_back(&c);
}

void World::FlushDestroys() {
    // Hooks may destroy more, so the pass repeats until both queues stay empty. Single components
    // go first, then whole objects.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Component*> components;
        components.swap(_componentDestroyQueue);
        for (Component* c : components) {
            GameObject& go = *c->_gameObject;
            if (go._pendingDestroy) continue;  // goes with its object
            // The order of a component's end: OnDisable, its routines, then OnDestroy if it was
            // ever woken, and last the memory.
            CallOnDisable(*c);
            StopRoutinesOf(*c);
            if (c->_awoken && c->_receivesMessages) c->OnDestroy();
            // The life record is shared with routine slots and can outlast the component, which
            // lets them see that their owner is gone.
            c->_life->alive = false;
            if (c->_behaviourIndex >= 0) {
                // Emptied and not erased, so that the indexes of the other behaviours still hold;
                // EndFrame closes the gaps.
                _behaviours[static_cast<size_t>(c->_behaviourIndex)] = nullptr;
                _behavioursHaveHoles = true;
            }
            auto it = std::find_if(go._components.begin(), go._components.end(),
                                   [c](const auto& p) { return p.get() == c; });
            if (it != go._components.end()) go._components.erase(it);
        }

        if (_destroyQueue.empty()) continue;
        std::vector<GameObject*> queued;
        queued.swap(_destroyQueue);
        // An object under a doomed parent goes with that parent's subtree; listing it as a root of its
        // own would collect and delete it twice.
        std::vector<GameObject*> roots;
        for (GameObject* go : queued) {
            Transform* parent = go->_transform->_parent;
            if (!parent || !parent->gameObject()._pendingDestroy) roots.push_back(go);
        }
        // Kept in a member so that NewObject can tell whether a parent has already been listed for
        // deletion.
        _doomed.clear();
        for (GameObject* root : roots) {
            size_t first = _doomed.size();
            _doomed.push_back(root);
            // The list grows while it is walked, so it gathers the subtree level by level, parents
            // before their children.
            for (size_t i = first; i < _doomed.size(); ++i)
                for (Transform* child : _doomed[i]->_transform->_children)
                    _doomed.push_back(&child->gameObject());
        }
        // Every listed object is switched off before the first OnDestroy below, so no OnDestroy
        // meets a doomed object that is still active.
        for (GameObject* go : _doomed) {
            if (!go->_activeInHierarchy) continue;
            go->_activeInHierarchy = false;
            for (auto& c : go->_components) {
                CallOnDisable(*c);
                StopRoutinesOf(*c);
            }
        }
        for (GameObject* go : _doomed)
            for (size_t i = 0; i < go->_components.size(); ++i) {
                Component& c = *go->_components[i];
                StopRoutinesOf(c);
                // A component that never had its Awake gets no OnDestroy either.
                if (c._awoken && c._receivesMessages) c.OnDestroy();
            }
        // Detach the roots of the doomed subtrees from what survives. A parent doomed only by a hook of
        // this pass survives the pass, so it must lose the child now, whatever its own flag says.
        for (GameObject* root : roots) {
            Transform& t = *root->_transform;
            if (t._parent) {
                auto& siblings = t._parent->_children;
                siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
            } else {
                auto& rs = root->_scene->_roots;
                auto it = std::find(rs.begin(), rs.end(), root);
                if (it != rs.end()) rs.erase(it);
            }
        }
        std::vector<GameObject*> doomed;
        // Emptied before anything is freed, so the member never lists a freed object.
        doomed.swap(_doomed);
        for (GameObject* go : doomed) {
            go->_life->alive = false;
            for (auto& c : go->_components) {
                c->_life->alive = false;
                if (c->_behaviourIndex >= 0) {
                    _behaviours[static_cast<size_t>(c->_behaviourIndex)] = nullptr;
                    _behavioursHaveHoles = true;
                }
            }
            // Removal without shifting: the last object takes the freed slot and its index is
            // corrected. Freeing slot 2 of 5 moves the object from slot 4 to slot 2. The order of
            // _objects therefore means nothing.
            size_t index = go->_storageIndex;
            if (index != _objects.size() - 1) {
                std::swap(_objects[index], _objects.back());
                _objects[index]->_storageIndex = index;
            }
            _objects.pop_back();  // deletes the object and its components
        }
        doomed.clear();
        _doomed.swap(doomed);  // keep the scratch capacity
    }
    // Safe to free only here, once the objects that pointed to these scenes are gone.
    _unloading.clear();
}

void World::DestroyAll() {
    // Hooks of the teardown may make new objects (a lazily made helper, a pool); they go too, so that no
    // component is freed without its OnDisable while some registry still lists it.
    constexpr int MAX_PASSES = 8;
    for (int pass = 0; pass < MAX_PASSES && !_objects.empty(); ++pass) {
        // The survivors' scene is included, unlike when scenes are loaded or unloaded.
        for (auto& scene : _scenes)
            for (GameObject* root : std::vector<GameObject*>(scene->_roots)) Destroy(*root);
        FlushDestroys();
    }
    if (!_objects.empty())
        Debug::LogError("World teardown: objects were still being made after " + std::to_string(MAX_PASSES) +
                        " passes; " + std::to_string(_objects.size()) + " are freed without their hooks");
    // A coroutine handle does not free its frame by itself, so the frames still suspended are
    // destroyed by hand.
    for (auto& slot : _routines)
        if (slot) slot->top.destroy();
    _routines.clear();
    _behaviours.clear();
    _behaviourFlags.clear();
    _runListsStale = true;
}

// ---------------------------------------------------------------- the frame

template <class Fn>
void World::ForEachBehaviour(Fn&& fn, bool BehaviourFlags::*needs) {
    // Fixed at the start, so behaviours woken during the pass wait for the next one.
    const size_t count = _behaviours.size();
    auto visit = [&](size_t i) {
        const BehaviourFlags& flags = _behaviourFlags[i];
        // Without needs, as for the application messages, a behaviour is called even before its
        // Start; with needs it must have started.
        if (!flags.mayRun || (needs && !(flags.started && flags.*needs))) return;
        Component* c = _behaviours[i];
        // The flags only narrow the choice. The live state decides, as an earlier call in this
        // pass may have destroyed this one.
        if (c && !c->_pendingDestroy && c->_enabled && c->_gameObject->_activeInHierarchy &&
            !c->_gameObject->_pendingDestroy)
            fn(*c);
    };
    if (!needs) {
        for (size_t i = 0; i < count; ++i) visit(i);
        return;
    }
    // Most behaviours are switched off or have no such message: the ones whose flags let them take it
    // are listed. The pass reads the list afresh after each call, so it goes on with the first one listed
    // after the one just called, as a pass over them all would; when the behaviours were renumbered
    // meanwhile, it looks at every behaviour after that one.
    const size_t words = (count + 63) / 64;
    if (_runListsStale) {
        // Rebuilt from the flags alone; from then on SetFlags keeps the bits in step until the
        // behaviours are renumbered again.
        _updaters.assign(words, 0);
        _lateUpdaters.assign(words, 0);
        for (size_t i = 0; i < count; ++i) {
            const BehaviourFlags& f = _behaviourFlags[i];
            if (!f.mayRun || !f.started) continue;
            const uint64_t bit = uint64_t{1} << (i % 64);
            if (f.updates) _updaters[i / 64] |= bit;
            if (f.lateUpdates) _lateUpdaters[i / 64] |= bit;
        }
        _runListsStale = false;
    }
    const std::vector<uint64_t>& listed = needs == &BehaviourFlags::updates ? _updaters : _lateUpdaters;
    for (size_t word = 0; word < words; ++word) {
        for (uint64_t bits = listed[word]; bits != 0;) {
            // The lowest set bit comes first, so behaviours run in the order they were woken. Bit
            // 6 of word 1 is behaviour 70.
            const size_t i = 64 * word + static_cast<size_t>(std::countr_zero(bits));
            if (i >= count) return;  // woken during the pass
            visit(i);
            if (_runListsStale) {
                for (size_t j = i + 1; j < count; ++j) visit(j);
                return;
            }
            const int after = static_cast<int>(i % 64) + 1;
            // Keeps just the bits above the one called: after bit 5 the mask clears bits 0 to 5.
            // The last bit is handled apart because shifting a 64-bit value by 64 is undefined.
            bits = after == 64 ? 0 : listed[word] & (~uint64_t{0} << after);
        }
    }
}

void World::RunStartAndUpdate() {
    // New components get Start before any Update, including ones woken by another's Start. Only what
    // woke, was enabled or was switched on since the last look can be waiting for its Start.
    const bool look = _startsPending;
    // Cleared before the loop, so that a Start that switches on a behaviour already passed sets it
    // again and the next frame looks once more.
    _startsPending = false;
    for (size_t i = 0; look && i < _behaviours.size(); ++i) {
        if (_behaviourFlags[i].started || !_behaviourFlags[i].mayRun) continue;
        Component* c = _behaviours[i];
        if (c && !c->_pendingDestroy && c->_enabled && c->_gameObject->_activeInHierarchy &&
            !c->_gameObject->_pendingDestroy) {
            BehaviourFlags flags = _behaviourFlags[i];
            // Set before the call, so Start runs once even if it switches its own object off and
            // on.
            flags.started = true;
            SetFlags(i, flags);
            c->Start();
        }
    }
    ForEachBehaviour([](Component& c) { c.Update(); }, &BehaviourFlags::updates);
    // Routines resume after every Update of the frame and before the tweens.
    ResumeRoutines();
}

void World::RunLateUpdate() {
    ForEachBehaviour([](Component& c) { c.LateUpdate(); }, &BehaviourFlags::lateUpdates);
}

void World::EndFrame() {
    // Comes first because it leaves the gaps that the rest of this method closes.
    FlushDestroys();
    if (_behavioursHaveHoles) {
        // Moves the kept behaviours down in their order, flags and stored index along with them:
        // A, gap, C becomes A, C, and C changes from index 2 to 1.
        size_t kept = 0;
        for (size_t i = 0; i < _behaviours.size(); ++i) {
            if (!_behaviours[i]) continue;
            _behaviours[kept] = _behaviours[i];
            _behaviourFlags[kept] = _behaviourFlags[i];
            _behaviours[kept]->_behaviourIndex = static_cast<int>(kept);
            ++kept;
        }
        _behaviours.resize(kept);
        _behaviourFlags.resize(kept);
        // The bits still stand for the old numbers, so the next pass has to rebuild them.
        _runListsStale = true;
        _behavioursHaveHoles = false;
    }
    if (_routinesHaveHoles) {
        // Done here, where no loop over the routines is under way.
        std::erase_if(_routines, [](const auto& s) { return !s; });
        _routinesHaveHoles = false;
    }
}

void World::Step() {
    // Must come first: the delta time and the frame count read by everything below are set here.
    Time::BeginFrame();
    RunPosted();
    RunStartAndUpdate();
    TweenManager::Update();
    PhysicsSystem::Step();
    // Runs after tweens and physics, so LateUpdate sees where things ended up this frame.
    RunLateUpdate();
    EndFrame();
}

void World::Post(std::function<void()> fn) {
    // The lock lets other threads hand work to the loop; the function itself runs in RunPosted.
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(fn));
}

void World::RunPosted() {
    {
        std::lock_guard lock(_postedMutex);
        if (_posted.empty()) return;
        // Taken out under the lock and run without it. A posted function may therefore call Post
        // without blocking itself, and what it posts runs in the next frame.
        _postedRunning.swap(_posted);
    }
    for (auto& fn : _postedRunning) fn();
    _postedRunning.clear();
}

void World::SendApplicationFocus(bool hasFocus) {
    ForEachBehaviour([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachBehaviour([](Component& c) { c.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    // The frame is now owned here, so each way out must destroy it or hand it to a slot.
    Routine::Handle top = routine.Release();
    if (!top) return {};
    if (!owner._gameObject->_activeInHierarchy || owner._pendingDestroy) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.Name() +
                        "' is inactive");
        top.destroy();
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = _nextRoutineId++;
    slot->top = top;
    slot->owner = &owner;
    slot->ownerLife = owner._life;
    RoutineSlot* raw = slot.get();
    _routines.push_back(std::move(slot));
    // Made before the first resume, as a routine that ends at once frees its slot in ResumeSlot.
    // The handle then matches nothing, and stopping it does nothing.
    RoutineHandle handle{raw->id};
    // The first part runs right away, inside this call, up to its first wait.
    ResumeSlot(*raw);
    return handle;
}

void World::ResumeSlot(RoutineSlot& slot) {
    // A routine waiting on another links to it as its child; the innermost one is where execution
    // continues.
    Routine::Handle leaf = slot.top;
    while (leaf.promise().child) leaf = leaf.promise().child;
    // While this is set, DestroySlot merely marks the slot, because destroying a coroutine that is
    // still executing is undefined.
    slot.running = true;
    leaf.resume();
    slot.running = false;
    if (slot.top.promise().exception) {
        // The owner may have been freed, so its name is read only while its life record says it is
        // alive.
        LogRoutineException(slot.ownerLife->alive ? slot.owner : nullptr, slot.top.promise().exception);
        slot.stopped = true;
    }
    // Carries out a stop asked for during the run, or clears away a finished routine. The slot
    // must not be used after this.
    if (slot.stopped || slot.top.done()) DestroySlot(slot);
}

void World::LogRoutineException(const Component* owner, std::exception_ptr ex) {
    std::string what = "unknown error";
    try {
        // Rethrowing is how the message is reached; anything not derived from std::exception keeps
        // "unknown error".
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine of '" + (owner ? owner->Name() : std::string("?")) + "' stopped: " + what);
}

void World::DestroySlot(RoutineSlot& slot) {
    if (slot.running) {
        slot.stopped = true;  // destroyed once it suspends
        return;
    }
    for (auto& s : _routines) {
        if (s.get() != &slot) continue;
        // Taken out of the list before the frame is destroyed, because destructors of the
        // routine's locals may stop or start routines and must find this entry already empty.
        std::unique_ptr<RoutineSlot> owned = std::move(s);
        _routinesHaveHoles = true;
        owned->top.destroy();
        return;
    }
}

void World::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : _routines)
        if (s && s->id == handle.id) {
            DestroySlot(*s);
            return;
        }
}

void World::StopRoutinesOf(const Component& owner) {
    // Walked by index, since destroying a routine may add entries to the list; emptied entries
    // stay until EndFrame.
    for (size_t i = 0; i < _routines.size(); ++i)
        if (_routines[i] && _routines[i]->owner == &owner) DestroySlot(*_routines[i]);
}

bool World::WaitSatisfied(const RoutineWait& w) const {
    // A wait stamped with frame 10 is first considered in frame 11, so even a wait of zero seconds
    // takes a frame.
    if (Time::FrameCount() <= w.frame) return false;
    // Time is summed from rounded frame steps and can fall a hair short of the target; the margin
    // keeps a wait from lasting one frame too long.
    constexpr double EPS = 1e-6;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::Seconds() + EPS >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::UnscaledSeconds() + EPS >= w.until;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::Task:
            // A wait without a condition is never satisfied and lasts until the routine is
            // stopped.
            return w.condition && w.condition();
    }
    return false;
}

void World::ResumeRoutines() {
    // Routines started by those resumed here have already run their first part, so they are left
    // for the next frame.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot* slot = _routines[i].get();
        if (!slot || slot->stopped) continue;
        // An owner freed since the last pass takes its routine along before any of its code can
        // touch that owner.
        if (!slot->ownerLife->alive) {
            DestroySlot(*slot);
            continue;
        }
        Routine::Handle leaf = slot->top;
        while (leaf.promise().child) leaf = leaf.promise().child;
        // The innermost routine holds the wait that counts; the outer ones go on when it is done.
        if (WaitSatisfied(leaf.promise().wait)) ResumeSlot(*slot);
    }
}

}  // namespace engine
