#pragma once

#include <string>

namespace sdk {

// The reward a rewarded ad grants once watched to its end.
struct Reward {
    std::string label = "reward";
    int amount = 1;
};

}  // namespace sdk
