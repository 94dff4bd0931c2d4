#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the pointer into UI events, once a frame after input and before the game's Update.
//
// The pointer is raycast against the canvases (UISystem::Raycast); the topmost target gets the events,
// each bubbling up to the first ancestor that handles it: down, up and click (up and click go to the
// object that took the down; a click only when released over that same object), enter and exit (to
// every object between the old and the new target and their common ancestor), and begin-drag, drag
// and end-drag once the press has moved past the drag threshold; a drag takes the press away from a
// control under it, so dragging a list never clicks its buttons.
class EventSystem {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10;  // pixels

    static void Process();

    // The pointer was over a UI raycast target at this frame's processing.
    static bool IsPointerOverUI();
    // The press in progress (or the last one) began over the UI, so the world must not take it.
    static bool PressStartedOverUI();
    static bool IsDragging();
    static const PointerEventData& Pointer();

    static float DragThreshold();
    static void SetDragThreshold(float pixels);
    // Forgets the pointer state (tests, a new world).
    static void Reset();

    // The object itself or its nearest ancestor with an active, enabled handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls the method on every active, enabled H of the object; false when it has none.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&));
    // Execute on the object or, failing that, on the nearest ancestor that handles it; returns that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                        void (H::*method)(PointerEventData&));

private:
    template <class H>
    static bool HasHandler(const GameObject& go);
};

template <class H>
bool EventSystem::HasHandler(const GameObject& go) {
    static std::vector<H*> handlers;
    handlers.clear();
    go.GetComponents<H>(handlers);
    for (H* h : handlers)
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) return true;
    return false;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->ParentObject())
        if (HasHandler<H>(*g)) return g;
    return nullptr;
}

template <class H>
bool EventSystem::Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (!go) return false;
    // Shared by nested calls: each works on its own tail and cuts it off when done.
    static std::vector<H*> handlers;
    const size_t first = handlers.size();
    go->GetComponents<H>(handlers);
    bool handled = false;
    for (size_t i = first; i < handlers.size(); ++i) {
        H* h = handlers[i];
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->IsActiveAndEnabled()) continue;
        handled = true;
        (h->*method)(data);
    }
    handlers.resize(first);
    return handled;
}

template <class H>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                          void (H::*method)(PointerEventData&)) {
    for (GameObject* g = go; g; g = g->ParentObject())
        if (Execute<H>(g, data, method)) return g;
    return nullptr;
}

}  // namespace engine
