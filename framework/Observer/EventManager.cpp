#include "framework/Observer/EventManager.h"

#include "engine/core/RunStatics.h"

namespace Oxbrace {

namespace {
// The listeners of one run never hear the next.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = engine::RunStatics::Add(&EventManager::Reset);
}  // namespace

std::unordered_map<int, EventManager::Callback>& EventManager::Entries() {
    static std::unordered_map<int, Callback> entries;
    return entries;
}

EventManager::Callback& EventManager::Entry(int eventId) {
    return Entries()[eventId];
}

EventManager::Callback* EventManager::Find(int eventId) {
    auto it = Entries().find(eventId);
    return it == Entries().end() ? nullptr : &it->second;
}

engine::ListenerKey EventManager::Register(int eventId, Callback::Handler callback) {
    return Entry(eventId).Add(std::move(callback));
}

engine::ListenerKey EventManager::Register(int eventId, void (*callback)(const BaseEventData*)) {
    return Entry(eventId).Add(callback);
}

void EventManager::Unregister(int eventId, const engine::ListenerKey& key) {
    if (Callback* chain = Find(eventId)) chain->Remove(key);
}

void EventManager::Unregister(int eventId, void (*callback)(const BaseEventData*)) {
    if (Callback* chain = Find(eventId)) chain->Remove(callback);
}

void EventManager::ClearEvent(int eventId) {
    Entries().erase(eventId);
}

void EventManager::TriggerEvent(int eventId, const BaseEventData* eventData) {
    Callback* chain = Find(eventId);
    if (!chain || chain->Empty()) return;
    // A copy shares the listener snapshot, so a callback that clears this id or registers new ids
    // (which may move the map's entries) cannot pull the chain from under the delivery.
    const Callback delivery = *chain;
    delivery.Invoke(eventData);
}

int EventManager::ListenerCount(int eventId) {
    const Callback* chain = Find(eventId);
    return chain ? static_cast<int>(chain->Count()) : 0;
}

void EventManager::Reset() {
    Entries().clear();
}

}  // namespace Oxbrace
