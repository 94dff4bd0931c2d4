/*
 * Converts the stored variant to the kind the caller asks for, with one lambda for each
 * alternative. LongValue goes through DoubleValue for everything but a stored int64_t, so texts
 * are parsed as numbers in one place. A text that is not a number ends as zero instead of an
 * error.
 */
#include "sdk/analytics/ConfigValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace sdk::analytics {

namespace {
// Joins several lambdas into one callable, from which std::visit picks the overload for the stored
// type.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// A text read whole as a number, else nothing.
bool ParseDouble(const std::string& text, double& out) {
    // from_chars ignores the locale and stops at the first character it cannot use: "1.5x" yields
    // 1.5, but end falls short of the text's end, so the text is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Casting a double outside the int64_t range is undefined behaviour, so such values are clamped
// first, and NaN and the infinities become 0.
int64_t Truncate(double value) {
    if (!std::isfinite(value)) return 0;
    // As a double the maximum rounds up to 2^63, which no longer fits, hence >= and not >.
    if (value >= static_cast<double>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int64_t>::min()))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}
}  // namespace

double ConfigValue::DoubleValue() const {
    return std::visit(Overload{[](std::monostate) { return 0.0; }, [](bool v) { return v ? 1.0 : 0.0; },
                               [](int64_t v) { return static_cast<double>(v); }, [](double v) { return v; },
                               [](const std::string& v) {
                                   double parsed = 0;
                                   return ParseDouble(v, parsed) ? parsed : 0.0;
                               }},
                      _raw);
}

int64_t ConfigValue::LongValue() const {
    // Read directly because a double has 53 bits of precision: 9007199254740993 would come back as
    // 9007199254740992.
    if (const int64_t* v = std::get_if<int64_t>(&_raw)) return *v;
    // The fraction is cut towards zero: "2.9" gives 2 and -2.9 gives -2.
    return Truncate(DoubleValue());
}

bool ConfigValue::BooleanValue() const {
    // Texts are compared exactly, so "TRUE" and "2" are false, although the number 2 is true.
    return std::visit(Overload{[](std::monostate) { return false; }, [](bool v) { return v; },
                               [](int64_t v) { return v != 0; }, [](double v) { return v != 0; },
                               [](const std::string& v) { return v == "true" || v == "1"; }},
                      _raw);
}

std::string ConfigValue::StringValue() const {
    return std::visit(Overload{[](std::monostate) { return std::string(); },
                               [](bool v) { return std::string(v ? "true" : "false"); },
                               [](int64_t v) { return std::to_string(v); },
                               [](double v) {
                                   // The stream's default precision is six significant digits:
                                   // 1234567.0 becomes "1.23457e+06".
                                   std::ostringstream out;
                                   out << v;
                                   return out.str();
                               },
                               [](const std::string& v) { return v; }},
                      _raw);
}

}  // namespace sdk::analytics
