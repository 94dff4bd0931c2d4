#pragma once

#include <cstdint>

namespace sdk::analytics {

struct ConfigSettings {
    uint64_t fetchTimeoutInMilliseconds = 0;  // 0: the service's own limit
    uint64_t minimumFetchIntervalInMilliseconds = 0;
};

}  // namespace sdk::analytics
