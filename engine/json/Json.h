#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace engine::json {

// Compact text, no white space. Strings that are not valid UTF-8 have their bad bytes replaced rather
// than failing the whole write.
std::string DumpCompact(const Json& value);
// Parses text; on failure returns false and describes where the text went wrong.
bool ParseText(std::string_view text, Json& out, std::string* error);

template <JsonEncodable T>
std::string ToJson(const T& value) {
    return DumpCompact(JsonCodec<T>::Write(value));
}

namespace detail {

// Parses `text` and reads it into `value` in the context's mode; on any error `value` is left as it was.
template <JsonEncodable T>
bool Read(std::string_view text, T& value, ReadContext& context, std::string* error) {
    Json parsed;
    if (!ParseText(text, parsed, error)) return false;
    if constexpr (JsonRecord<T>) {
        if (!parsed.is_object()) {
            if (error) *error = std::string("expected an object, got ") + DescribeType(parsed);
            return false;
        }
    }
    T copy = value;
    if (!JsonCodec<T>::Read(parsed, copy, context) || context.Failed()) {
        if (error) *error = context.Error();
        return false;
    }
    value = std::move(copy);
    return true;
}

}  // namespace detail

// Reads `text` into `value`. On any error `value` is left as it was and `error` (when given) says
// which field was wrong and how.
template <JsonEncodable T>
bool FromJson(std::string_view text, T& value, std::string* error = nullptr) {
    ReadContext context;
    return detail::Read(text, value, context, error);
}

// Reads what can be read of `text` into `value` (see ReadContext's lenient mode); each part that could
// not be read is described in `problems`. False, with `value` as it was, only when the text is not JSON
// or not of the value's shape at all.
template <JsonEncodable T>
bool FromJsonLeniently(std::string_view text, T& value, std::vector<std::string>& problems,
                       std::string* error = nullptr) {
    ReadContext context(ReadContext::EMode::Lenient);
    if (!detail::Read(text, value, context, error)) return false;
    problems = context.Problems();
    return true;
}

}  // namespace engine::json
