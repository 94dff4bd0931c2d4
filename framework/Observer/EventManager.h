#pragma once

#include <unordered_map>

#include "engine/core/Event.h"
#include "framework/Observer/BaseEventData.h"

namespace Oxbrace {

// A bus that hands a payload to everybody listening on an integer event id, in registration order.
// A delivery runs over the listeners as they were when it began: listeners added, removed or cleared
// by a callback take effect from the next delivery.
class EventManager {
public:
    using Callback = engine::Event<const BaseEventData*>;

    // Keep the key to unregister a lambda. Member and free functions can also be unregistered by name.
    static engine::ListenerKey Register(int eventId, Callback::Handler callback);
    template <class T>
    static engine::ListenerKey Register(int eventId, T* target, void (T::*method)(const BaseEventData*)) {
        return Entry(eventId).Add(target, method);
    }
    static engine::ListenerKey Register(int eventId, void (*callback)(const BaseEventData*));

    // Takes one occurrence off; the id keeps its (possibly empty) entry.
    static void Unregister(int eventId, const engine::ListenerKey& key);
    template <class T>
    static void Unregister(int eventId, T* target, void (T::*method)(const BaseEventData*)) {
        if (Callback* chain = Find(eventId)) chain->Remove(target, method);
    }
    static void Unregister(int eventId, void (*callback)(const BaseEventData*));

    // Forgets the id and all its listeners.
    static void ClearEvent(int eventId);
    static void TriggerEvent(int eventId, const BaseEventData* eventData);

    static bool HasEntry(int eventId) { return Find(eventId) != nullptr; }
    static int ListenerCount(int eventId);
    // Forgets every id (tests, a fresh start).
    static void Reset();

private:
    static std::unordered_map<int, Callback>& Entries();
    static Callback& Entry(int eventId);
    static Callback* Find(int eventId);
};

}  // namespace Oxbrace
