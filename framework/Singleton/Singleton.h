#pragma once

namespace Oxbrace {

// A plain object made once, with T's parameterless constructor, on first use, and kept for the whole
// run. T derives from Singleton<T>; a T with a private constructor befriends Singleton<T>.
template <class T>
class Singleton {
public:
    static T* I() {
        static T instance;
        return &instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Oxbrace
