#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;

// Builds a scene's objects, as an editor's scene file would hold them.
using SceneBuilder = std::function<void(Scene&)>;

// Holds every object and scene and runs the frame's messages. One world is current at a time; the
// game has one for the whole run, tests make a fresh one each.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at once. Single unloads every loaded scene except the one that keeps survivors.
    Scene& LoadScene(const std::string& name, ELoadSceneMode mode = ELoadSceneMode::Single);
    // Completes on a later frame; the task's result is the loaded scene.
    Task<Scene*> LoadSceneAsync(const std::string& name, ELoadSceneMode mode = ELoadSceneMode::Single);
    bool UnloadScene(const std::string& name);
    Scene* GetScene(const std::string& name) const;
    Scene& ActiveScene() const { return *_activeScene; }
    bool SetActiveScene(Scene& scene);
    // Loaded scenes in load order, the survivors' scene (when it has objects) included.
    std::vector<Scene*> LoadedScenes() const;
    Event<Scene&, ELoadSceneMode> onSceneLoaded;

    // First active, enabled component of type T in the loaded scenes.
    template <class T>
    T* FindFirst() const {
        for (const auto& go : _objects) {
            if (!go->ActiveInHierarchy() || go->IsPendingDestroy()) continue;
            // Every T of the object: a disabled one must not hide an enabled one beside it.
            for (const auto& c : go->Components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && t->Enabled() && !c->_pendingDestroy) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& go : _objects)
            if ((includeInactive || go->ActiveInHierarchy()) && !go->IsPendingDestroy())
                go->GetComponents<T>(out);
    }
    // Active object by hierarchy path "Root/Child/..."; the first match in the loaded scenes.
    GameObject* FindByPath(std::string_view path, bool includeInactive = false) const;

    // --- the frame; the application loop calls these in this order
    void RunStartAndUpdate();  // Start for new components, Update, then routines
    void RunLateUpdate();
    void EndFrame();  // deferred destroys, compaction
    // A whole frame without rendering: Time::BeginFrame, posted calls, update, late update, end.
    void Step();

    // Runs fn on the main thread at the start of the next frame. Safe from any thread.
    void Post(std::function<void()> fn);
    void RunPosted();

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys everything now, with OnDisable and OnDestroy, as at the end of a run.
    void DestroyAll();

    // While a build scope is open, new components are woken only when the outermost scope closes,
    // so a template or scene builder can set every field before any Awake runs.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    struct BuildScope {
        explicit BuildScope(World& w) : world(w) { world.BeginBuild(); }
        ~BuildScope() { world.EndBuild(); }
        World& world;
    };

    size_t ObjectCount() const { return _objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

    // --- used by GameObject, Component and Transform
    GameObject& NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void OnComponentAdded(Component& c);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Component& c, bool enabled);
    void OnParentChanged(GameObject& go, bool wasActiveInHierarchy);
    // True while the end-of-frame pass is tearing go down: its place in the hierarchy is fixed then.
    bool IsBeingDestroyed(const GameObject& go) const { return go.IsPendingDestroy() && !_doomed.empty(); }
    void Destroy(GameObject& go);
    void Destroy(Component& c);
    void MoveToSurvivors(GameObject& go);
    void MoveSubtreeToScene(GameObject& go, Scene& scene);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    Scene& SurvivorScene() { return *_survivors; }

private:
    struct RoutineSlot {
        uint64_t id = 0;
        Routine::Handle top;
        Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        bool running = false;
        bool stopped = false;
    };

    Scene& NewScene(const std::string& name);
    void BuildScene(Scene& scene, const std::string& name);
    void UnloadSceneObjects(Scene& scene);
    void RemoveSceneRecord(Scene& scene);
    void RefreshActive(GameObject& go);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void WakeComponent(Component& c);
    void CallOnEnable(Component& c);
    void CallOnDisable(Component& c);
    void MarkDestroy(GameObject& go);
    void FlushDestroys();
    void ResumeRoutines();
    bool WaitSatisfied(const RoutineWait& w) const;
    void ResumeSlot(RoutineSlot& slot);
    void DestroySlot(RoutineSlot& slot);
    void LogRoutineException(const Component* owner, std::exception_ptr ex);
    struct BehaviourFlags;
    // The behaviours that may take the frame's messages now; with `needs` (Update, LateUpdate), only
    // those that have had their Start and have that flag set.
    template <class Fn>
    void ForEachBehaviour(Fn&& fn, bool BehaviourFlags::*needs = nullptr);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded, in load order; _scenes[0] keeps survivors
    Scene* _survivors = nullptr;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    int _nextSceneHandle = 1;
    std::unordered_map<std::string, SceneBuilder> _sceneBuilders;

    std::vector<Component*> _behaviours;  // woken components in wake order; null slots compacted at frame end
    // Beside each behaviour, what the frame's loops can know without reaching into the component and
    // its object (which costs more than the test itself when most of them sit idle in pools): whether it
    // has had its Start, whether it may be running at all (false only while its object is inactive or
    // it is disabled; the loops still check everything when it is true), and whether its class has an
    // Update or a LateUpdate to call at all.
    struct BehaviourFlags {
        bool started = false;
        bool mayRun = true;
        bool updates = true;  // has an Update of its own (else calling it does nothing)
        bool lateUpdates = true;
    };
    std::vector<BehaviourFlags> _behaviourFlags;
    void SetMayRun(const GameObject& go, bool mayRun);
    bool _behavioursHaveHoles = false;
    bool _startsPending = true;  // a behaviour may be waiting for its Start
    // The behaviours whose flags let them take Update, and LateUpdate: a bit for each, by index. A flag
    // is changed only through SetFlags, which keeps the bits as a pass over every flag would set them: a
    // few behaviours change in a frame (an effect taken from its pool, one put back), among more than a
    // thousand. The bits are set again from every flag only after the behaviours were renumbered.
    std::vector<uint64_t> _updaters, _lateUpdaters;
    bool _runListsStale = true;
    void SetFlags(size_t index, BehaviourFlags now);
    std::vector<Component*> _awakeQueue;
    int _buildDepth = 0;

    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;

    std::vector<std::unique_ptr<Scene>> _unloading;  // kept until their objects are gone
    std::vector<GameObject*> _doomed;                // scratch for FlushDestroys
    std::vector<Transform*> _childScratch;  // children being (de)activated, one run per nesting level

    std::vector<std::unique_ptr<RoutineSlot>> _routines;
    uint64_t _nextRoutineId = 1;
    bool _routinesHaveHoles = false;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _postedRunning;

    World* _previous = nullptr;
};

}  // namespace engine
