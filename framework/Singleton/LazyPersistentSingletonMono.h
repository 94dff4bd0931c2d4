#pragma once

#include "framework/Singleton/LazySingletonMono.h"

namespace Oxbrace {

// A lazily made singleton whose registered instance survives scene loads.
template <class T>
class LazyPersistentSingletonMono : public LazySingletonMono<T> {
protected:
    void Awake() override {
        LazySingletonMono<T>::Awake();
        if (LazySingletonMono<T>::I() == this) engine::GameObject::DontDestroyOnLoad(this->gameObject());
    }
};

}  // namespace Oxbrace
