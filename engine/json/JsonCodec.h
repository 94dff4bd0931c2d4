#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Where a read is and what went wrong; the path names the field ("grid[2]", "inner.level").
//
// A strict read stops at the first error. A lenient one reads what can be read: a field that cannot be
// read keeps the value it had (a fresh record's default), an element of a list or map that cannot be
// read is left out, and each such part is noted in Problems() with its path and what became of it.
class ReadContext {
public:
    enum class EMode { Strict, Lenient };
    explicit ReadContext(EMode mode = EMode::Strict) : _mode(mode) {}

    const std::string& Error() const { return _error; }
    bool Failed() const { return !_error.empty(); }
    bool IsLenient() const { return _mode == EMode::Lenient; }
    const std::vector<std::string>& Problems() const { return _problems; }
    // Notes the error just reported, followed by `outcome`, and clears it so the read goes on.
    void SetAside(const std::string& outcome);

    // Reports a value of the wrong type or range at the current path; the first report wins.
    bool Fail(const std::string& expected, const Json& got);
    bool FailWith(const std::string& message);

    // Scoped path steps: the returned size restores the path when passed to Leave.
    size_t EnterField(const char* name);
    size_t EnterIndex(size_t index);
    void Leave(size_t mark) { _path.resize(mark); }

private:
    EMode _mode;
    std::string _path;
    std::string _error;
    std::vector<std::string> _problems;
};

// "an integer", "a string", ... for messages.
const char* DescribeType(const Json& value);
// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
double FloatForJson(float value);

// One specialisation per supported type: Write gives the JSON value, Read fills `out` and returns
// false after reporting to the context. A JSON null means "no value" and leaves `out` as it is.
template <class T>
struct JsonCodec;

namespace detail {
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&);
};
}  // namespace detail

// A record lists its fields once: `template <class V> void Fields(V& v) { v("name", name); ... }`.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
concept JsonEncodable = requires(const T& value, const Json& json, T& out, ReadContext& context) {
    { JsonCodec<T>::Write(value) } -> std::same_as<Json>;
    { JsonCodec<T>::Read(json, out, context) } -> std::same_as<bool>;
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_boolean()) return context.Fail("a boolean", json);
        out = json.get<bool>();
        return true;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_number_integer()) return context.Fail("an integer", json);
        if (json.is_number_unsigned()) {
            auto value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return context.FailWith("integer " + json.dump() + " is out of range");
            }
            out = static_cast<T>(value);
            return true;
        }
        auto value = json.get<int64_t>();
        if (!std::in_range<T>(value)) return context.FailWith("integer " + json.dump() + " is out of range");
        out = static_cast<T>(value);
        return true;
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static Json Write(T value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatForJson(value);
        } else {
            return static_cast<double>(value);
        }
    }
    static bool Read(const Json& json, T& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_number()) return context.Fail("a number", json);
        double value = json.get<double>();
        if (value > static_cast<double>(std::numeric_limits<T>::max()) ||
            value < static_cast<double>(std::numeric_limits<T>::lowest())) {
            return context.FailWith("number " + json.dump() + " is out of range");
        }
        out = static_cast<T>(value);
        return true;
    }
};

// Enumerations are stored as their integer values.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static Json Write(T value) { return JsonCodec<Underlying>::Write(static_cast<Underlying>(value)); }
    static bool Read(const Json& json, T& out, ReadContext& context) {
        Underlying raw = static_cast<Underlying>(out);
        if (!JsonCodec<Underlying>::Read(json, raw, context)) return false;
        out = static_cast<T>(raw);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_string()) return context.Fail("a string", json);
        out = json.get<std::string>();
        return true;
    }
};

// A list is read whole: its length is the stored array's; a null element is a default element.
template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(JsonCodec<T>::Write(value));
        return array;
    }
    static bool Read(const Json& json, std::vector<T>& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_array()) return context.Fail("an array", json);
        std::vector<T> values;
        values.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            T element{};
            size_t mark = context.EnterIndex(i);
            bool ok = JsonCodec<T>::Read(json[i], element, context);
            context.Leave(mark);
            if (!ok) {
                if (!context.IsLenient()) return false;
                context.SetAside("the element is left out");
                continue;
            }
            values.push_back(std::move(element));
        }
        out = std::move(values);
        return true;
    }
};

namespace detail {

class FieldWriter {
public:
    explicit FieldWriter(Json& object) : _object(object) {}
    template <class T>
    void operator()(const char* name, const T& value) {
        _object[name] = JsonCodec<T>::Write(value);
    }

private:
    Json& _object;
};

class FieldReader {
public:
    FieldReader(const Json& object, ReadContext& context) : _object(object), _context(context) {}
    template <class T>
    void operator()(const char* name, T& field) {
        if (_context.Failed()) return;
        auto found = _object.find(name);
        if (found == _object.end()) return;  // a missing member keeps the record's default
        size_t mark = _context.EnterField(name);
        if (!_context.IsLenient()) {
            JsonCodec<T>::Read(*found, field, _context);
        } else {
            // A part read before the error must not be left in the field.
            T read = field;
            if (JsonCodec<T>::Read(*found, read, _context))
                field = std::move(read);
            else
                _context.SetAside(
                    "it keeps its default " +
                    JsonCodec<T>::Write(field).dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        _context.Leave(mark);
    }

private:
    const Json& _object;
    ReadContext& _context;
};

}  // namespace detail

// Members in field order; unknown members are ignored on reading.
template <JsonRecord T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json object = Json::object();
        detail::FieldWriter writer(object);
        // Fields only hands out references; the writer never changes them.
        const_cast<T&>(record).Fields(writer);
        return object;
    }
    static bool Read(const Json& json, T& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_object()) return context.Fail("an object", json);
        detail::FieldReader reader(json, context);
        out.Fields(reader);
        return !context.Failed();
    }
};

}  // namespace engine::json
