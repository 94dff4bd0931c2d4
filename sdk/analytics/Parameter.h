#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace sdk::analytics {

// One parameter of an event: the service knows only texts, 64-bit integers and doubles.
struct Parameter {
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const Parameter&) const = default;
};

}  // namespace sdk::analytics
