#pragma once

#include <cstdint>

namespace Oxbrace {

// How a name is compared with a searched text, by the string helpers and the transform tree searches.
enum class EStringMatchType : int32_t {
    Exactly = 0,
    Exactly_IgnoreCase = 1,
    Contains = 2,
    Contains_IgnoreCase = 3,
};

}  // namespace Oxbrace
