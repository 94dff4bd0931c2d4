#pragma once

#include <string>

namespace sdk {

// Why a load or a display failed. The message never carries the ad unit id or the SDK key.
struct ErrorInfo {
    static constexpr int NO_FILL = 204;
    static constexpr int NO_NETWORK = -1009;
    static constexpr int NOT_INITIALIZED = -1;
    static constexpr int INVALID_AD_UNIT = -2;
    static constexpr int NOT_READY = -3;
    static constexpr int DISPLAY_FAILED = -4;

    int code = 0;
    std::string message;
    std::string adUnitIdentifier;
};

}  // namespace sdk
