#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace sdk::analytics {

// A remote-configuration value, read as whichever kind the caller wants. A value that does not read as
// that kind gives the kind's zero (false, 0, "").
class ConfigValue {
public:
    using Raw = std::variant<std::monostate, bool, int64_t, double, std::string>;

    ConfigValue() = default;
    explicit ConfigValue(Raw raw) : _raw(std::move(raw)) {}

    bool HasValue() const { return !std::holds_alternative<std::monostate>(_raw); }
    const Raw& RawValue() const { return _raw; }

    double DoubleValue() const;
    int64_t LongValue() const;
    bool BooleanValue() const;
    std::string StringValue() const;

    bool operator==(const ConfigValue&) const = default;

private:
    Raw _raw;
};

}  // namespace sdk::analytics
