#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Non-owning handle to an engine object (a GameObject or a Component). It compares equal to null once
// its object is destroyed, so a stale handle is never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: reads like the engine's null
    Ref(T* object) { Reset(object); }   // NOLINT
    Ref(T& object) { Reset(&object); }  // NOLINT
    template <class U>
    Ref(const Ref<U>& other) : _life(other._life), _ptr(other._ptr) {}  // NOLINT: upcast

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;

    void Reset(T* object) {
        if (!object) return;
        _life = object->Life();
        _ptr = object;
    }

    std::shared_ptr<LifeToken> _life;
    T* _ptr = nullptr;
};

// True when the handle is empty or its object is gone (the engine's "== null").
template <class T>
bool IsNull(const Ref<T>& r) {
    return r.Get() == nullptr;
}

}  // namespace engine
