#pragma once

#include <memory>

#include "engine/core/RunStatics.h"

namespace Oxbrace {

// A plain object made, with T's parameterless constructor, on first use in a run, and kept until the
// run ends (engine::RunStatics); the next run makes a fresh one, as a new process would. T derives from
// Singleton<T>; a T with a private constructor befriends Singleton<T>.
template <class T>
class Singleton {
public:
    static T* I() {
        std::unique_ptr<T>& instance = Instance();
        // T's constructor may be open to Singleton<T> alone, which make_unique cannot reach.
        if (!instance) instance = std::unique_ptr<T>(new T());
        return instance.get();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Instance() {
        static std::unique_ptr<T> instance;
        [[maybe_unused]] static const int reset = engine::RunStatics::Add([] { Instance().reset(); });
        return instance;
    }
};

}  // namespace Oxbrace
