/*
 * Keeps the error and path state that codecs share through a ReadContext, and wraps the library's
 * parsing and dumping of text. A codec enters a path step, reads, then calls Leave with the
 * returned mark. A failure is reported in between, while the path still names the bad value.
 */
#include "engine/json/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/json/Json.h"

namespace engine::json {

bool ReadContext::Fail(const std::string& expected, const Json& got) {
    return FailWith("expected " + expected + ", got " + DescribeType(got));
}

bool ReadContext::FailWith(const std::string& message) {
    if (_error.empty()) {
        // The path is copied into the message now because callers shorten it before the error is
        // read.
        _error = _path.empty() ? message : "field '" + _path + "': " + message;
    }
    return false;
}

void ReadContext::SetAside(const std::string& outcome) {
    _problems.push_back(_error + "; " + outcome);
    // While an error is set, FieldReader skips every further field, so a lenient read needs it
    // cleared.
    _error.clear();
}

size_t ReadContext::EnterField(const char* name) {
    // Taken before the dot is added: from "inner" the mark is 5, and Leave cuts "inner.level" back
    // to "inner".
    size_t mark = _path.size();
    if (!_path.empty()) _path += '.';
    _path += name;
    return mark;
}

size_t ReadContext::EnterIndex(size_t index) {
    size_t mark = _path.size();
    _path += '[';
    _path += std::to_string(index);
    _path += ']';
    return mark;
}

const char* DescribeType(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "an unknown value";
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // to_chars writes no terminator, so one byte is held back for the zero strtod needs.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

std::string DumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ParseText(std::string_view text, Json& out, std::string* error) {
    try {
        // A throwing parse never reaches the assignment, so out keeps its old value.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::parse_error& e) {
        if (error) *error = "not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return false;
    } catch (const Json::exception& e) {  // a number too large for a double, among others
        if (error) *error = std::string("not valid JSON: ") + e.what();
        return false;
    }
}

}  // namespace engine::json
