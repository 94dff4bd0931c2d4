#pragma once

namespace sdk::analytics {

// What the dependency check found. Only Available lets the SDK start.
enum class EDependencyStatus {
    Available,
    UnavailableDisabled,  // the service is switched off on this machine
    UnavailableMissing,   // the data folder that keeps the events cannot be made or written
    UnavailableOther,
};

inline const char* DependencyStatusName(EDependencyStatus status) {
    switch (status) {
        case EDependencyStatus::Available:
            return "Available";
        case EDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case EDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case EDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace sdk::analytics
