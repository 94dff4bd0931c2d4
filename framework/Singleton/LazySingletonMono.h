#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/Singleton/ReadableTypeName.h"
#include "framework/Singleton/SingletonPtr.h"

namespace Oxbrace {

// A scene component made on first use: I() finds the first active T in the loaded scenes, or makes an
// object named "[" + T::TypeName() + "]" carrying a T. T derives from LazySingletonMono<T> and may
// define its own static TypeName() for the object's name.
template <class T>
class LazySingletonMono : public engine::Component {
public:
    // None only when no world exists.
    static SingletonPtr<T> I() { return SingletonPtr<T>(Find()); }

    static bool IsSingletonAlive() { return _i.Get() != nullptr; }

    static std::string TypeName() { return ReadableTypeName<T>(); }

protected:
    void Awake() override {
        // The registered instance's object goes at the end of this frame: it does not count.
        T* registered = _i.Get();
        if (registered && registered != this && registered->gameObject().IsPendingDestroy()) _i = nullptr;
        if (I() != this) engine::GameObject::Destroy(gameObject());
    }

    void OnDestroy() override {
        if (_i.Get() == this) _i = nullptr;
    }

private:
    static T* Find() {
        if (T* known = _i.Get()) return known;
        if (!engine::World::HasCurrent()) return nullptr;
        T* found = engine::World::Current().FindFirst<T>();
        if (!found) {
            engine::GameObject& go = engine::GameObject::Create("[" + T::TypeName() + "]");
            found = &go.AddComponent<T>();  // its Awake finds it in the scene and registers it
        }
        _i = found;
        return found;
    }

    static inline engine::Ref<T> _i;
};

}  // namespace Oxbrace
