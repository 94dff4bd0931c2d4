#pragma once

#include <cstdint>

namespace sdk {

// The store's permission to launch one review flow, given by a successful request.
struct ReviewInfo {
    uint64_t token = 0;
};

}  // namespace sdk
