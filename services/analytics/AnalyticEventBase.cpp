#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

std::string AnalyticEventBase::ToCamelCase(std::string_view str) {
    std::string result(str);
    if (result.size() < 2) return result;
    // Only ASCII letters change: the same answer whatever the machine's locale.
    if (result[0] >= 'A' && result[0] <= 'Z') result[0] = static_cast<char>(result[0] - 'A' + 'a');
    return result;
}

}  // namespace Dastrel::Libs
