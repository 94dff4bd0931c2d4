#pragma once

namespace sdk {

// Handed to the SDK-started event.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

}  // namespace sdk
