#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/Event.h"

namespace Oxbrace {

// A held value that raises OnValueChanged only when it really changes. Pointer-like types (raw and
// shared pointers, engine::Ref) compare by identity; while the held one is absent (null, or a Ref
// whose object is destroyed) every set counts as a change.
template <class T>
class ObservableValue {
public:
    engine::Event<T> OnValueChanged;

    ObservableValue() = default;
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    // Listeners are bound to this holder; a copy would quietly share or lose them.
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;
    ObservableValue(ObservableValue&&) = default;
    ObservableValue& operator=(ObservableValue&&) = default;

    const T& Value() const { return _value; }

    // Stores first, then raises, so listeners reading Value() see the new value. Each listener of one
    // change receives that change's value, even when an earlier listener sets the holder again.
    void SetValue(T value) {
        if (!IsAbsent(_value) && _value == value) return;
        _value = value;
        OnValueChanged.Invoke(value);
    }

    void ForceSet(T value) {
        _value = value;
        OnValueChanged.Invoke(value);
    }

    void SetWithoutNotify(T value) { _value = std::move(value); }

private:
    static bool IsAbsent(const T& value) {
        if constexpr (requires {
                          { value == nullptr } -> std::convertible_to<bool>;
                      })
            return value == nullptr;
        else
            return false;
    }

    T _value{};
};

}  // namespace Oxbrace
