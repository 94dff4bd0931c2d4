#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dastrel::Libs {

// An event's parameters in the order they are sent: name and value, where the value is any object. A
// value without content stands for "no value" and is left out when the event is sent.
using AnalyticParams = std::vector<std::pair<std::string, std::any>>;

// The base of every event record: an event name plus public fields, each of which becomes one parameter
// named after the field with its first letter lowered. A derived record lists its own fields in
// GetParams and then appends those of its base.
class AnalyticEventBase {
public:
    virtual ~AnalyticEventBase() = default;

    const std::string& EventName() const { return eventName; }
    virtual AnalyticParams GetParams() const { return {}; }

    // The first character lowered; a text shorter than 2 characters comes back as it is.
    static std::string ToCamelCase(std::string_view str);

protected:
    AnalyticEventBase() = default;
    explicit AnalyticEventBase(std::string name) : eventName(std::move(name)) {}

    // An empty text is "no value", as a text field that was never set.
    template <class T>
    static void AddParam(AnalyticParams& params, std::string_view fieldName, const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            params.emplace_back(ToCamelCase(fieldName), value.empty() ? std::any() : std::any(value));
        else
            params.emplace_back(ToCamelCase(fieldName), std::any(value));
    }
    static void Append(AnalyticParams& params, AnalyticParams inherited) {
        for (auto& entry : inherited) params.push_back(std::move(entry));
    }

    std::string eventName;
};

}  // namespace Dastrel::Libs
