#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Identity of one listener, so the same handler can be taken off again.
struct ListenerKey {
    const void* target = nullptr;   // the object a member handler is bound to
    unsigned char method[16] = {};  // bytes of the member or free function pointer
    uint64_t token = 0;             // for lambdas: a unique number handed out by Add

    bool operator==(const ListenerKey& o) const {
        return target == o.target && token == o.token && std::memcmp(method, o.method, sizeof method) == 0;
    }
};

// Multicast event: listeners are called in the order added, one listener may be added more than once,
// Remove takes off its last occurrence, and adding or removing during a dispatch never disturbs the
// dispatch in progress (it runs over the list as it was when it began).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // A lambda or any callable; keep the returned key to remove it.
    ListenerKey Add(Handler fn) {
        ListenerKey key;
        key.token = NextToken();
        Append(key, std::move(fn));
        return key;
    }

    // A game object or component that is destroyed while still listening hears nothing more: its
    // handler is skipped instead of being called on freed memory (a scene torn down takes its views
    // with it before they could unsubscribe).
    template <class T>
    ListenerKey Add(T* target, void (T::*method)(Args...)) {
        ListenerKey key = KeyOf(target, method);
        if constexpr (requires { target->Life()->alive; }) {
            Append(key, [target, method, life = target->Life()](Args... args) {
                if (life && life->alive) (target->*method)(std::forward<Args>(args)...);
            });
        } else {
            Append(key, [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        }
        return key;
    }

    // Only a real function pointer: a lambda without captures would convert to one as readily as to a
    // Handler, so an untemplated overload made every such lambda ambiguous.
    template <class Fn>
    requires std::is_same_v<Fn, void (*)(Args...)> ListenerKey Add(Fn fn) {
        ListenerKey key = KeyOf(fn);
        Append(key, fn);
        return key;
    }

    // Removes the last occurrence; false when the listener is not there.
    bool Remove(const ListenerKey& key) {
        if (!_listeners) return false;
        for (size_t i = _listeners->size(); i-- > 0;) {
            if ((*_listeners)[i].key == key) {
                auto copy = std::make_shared<List>(*_listeners);
                copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
                _listeners = std::move(copy);
                return true;
            }
        }
        return false;
    }
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        return Remove(KeyOf(target, method));
    }
    bool Remove(void (*fn)(Args...)) { return Remove(KeyOf(fn)); }

    // Takes off every listener bound to target.
    void RemoveAllOf(const void* target) {
        if (!_listeners) return;
        auto copy = std::make_shared<List>();
        for (const auto& l : *_listeners)
            if (l.key.target != target) copy->push_back(l);
        _listeners = std::move(copy);
    }

    void Clear() { _listeners.reset(); }
    size_t Count() const { return _listeners ? _listeners->size() : 0; }
    bool Empty() const { return Count() == 0; }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        std::shared_ptr<const List> snapshot = _listeners;  // keeps the list alive through the dispatch
        if (!snapshot) return;
        for (const auto& l : *snapshot) l.fn(args...);
    }
    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    ListenerKey operator+=(Handler fn) { return Add(std::move(fn)); }
    bool operator-=(const ListenerKey& key) { return Remove(key); }

private:
    struct Listener {
        ListenerKey key;
        Handler fn;
    };
    using List = std::vector<Listener>;

    static uint64_t NextToken() {
        static uint64_t next = 0;
        return ++next;
    }

    template <class T>
    static ListenerKey KeyOf(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(ListenerKey::method));
        ListenerKey key;
        key.target = target;
        std::memcpy(key.method, &method, sizeof(method));
        return key;
    }
    static ListenerKey KeyOf(void (*fn)(Args...)) {
        static_assert(sizeof(fn) <= sizeof(ListenerKey::method));
        ListenerKey key;
        std::memcpy(key.method, &fn, sizeof(fn));
        return key;
    }

    // Copy on write: a dispatch in progress keeps iterating its own snapshot.
    void Append(const ListenerKey& key, Handler fn) {
        auto copy = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        copy->push_back({key, std::move(fn)});
        _listeners = std::move(copy);
    }

    std::shared_ptr<const List> _listeners;
};

}  // namespace engine
