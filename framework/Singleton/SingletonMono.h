#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Singleton/SingletonPtr.h"

namespace Oxbrace {

// A scene component of which one instance is registered at a time. T derives from SingletonMono<T>.
// A later instance destroys its own object (at the end of the frame) and leaves I() alone. A derived
// Awake calls SingletonMono<T>::Awake() first; a duplicate still runs the derived steps after it.
template <class T>
class SingletonMono : public engine::Component {
public:
    // None before the instance wakes and once its object is destroyed, also when the world that held
    // it is gone: the handle compares absent then, it never dangles. A call through it needs the
    // instance and throws, naming T, when there is none (see SingletonPtr).
    static SingletonPtr<T> I() { return SingletonPtr<T>(_i.Get()); }
    static bool IsSingletonAlive() { return _i.Get() != nullptr; }

protected:
    void Awake() override {
        // An instance whose object goes at the end of this frame (its scene is being replaced by the one
        // this instance belongs to) gives way instead of taking the newcomer down with it.
        T* registered = _i.Get();
        if (registered && registered != this && !registered->gameObject().IsPendingDestroy()) {
            engine::GameObject::Destroy(gameObject());
            return;
        }
        _i = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_i.Get() == this) _i = nullptr;
    }

private:
    static inline engine::Ref<T> _i;
};

}  // namespace Oxbrace
