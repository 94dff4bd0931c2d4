#pragma once

#include <stdexcept>
#include <string>

#include "framework/Singleton/ReadableTypeName.h"

namespace Oxbrace {

// What a singleton's I() gives: the live instance, or none. It reads as a T* (to test it, compare it or
// keep it), and reaching through it with -> or * when there is none throws std::logic_error naming the
// type, so a call that needs the instance fails loudly instead of dereferencing null. Code that may run
// while the instance is absent (tearing down, most of all) asks IsSingletonAlive() or tests it first.
template <class T>
class SingletonPtr {
public:
    explicit SingletonPtr(T* instance) : _instance(instance) {}

    operator T*() const { return _instance; }
    T* Get() const { return _instance; }
    T* operator->() const { return &Required(); }
    T& operator*() const { return Required(); }

private:
    T& Required() const {
        if (!_instance) {
            const std::string type = ReadableTypeName<T>();
            throw std::logic_error(type + "::I(): no " + type +
                                   " is alive (none was placed in the loaded scenes, or it was destroyed)");
        }
        return *_instance;
    }

    T* _instance;
};

}  // namespace Oxbrace
