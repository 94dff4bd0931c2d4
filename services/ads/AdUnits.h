#pragma once

#include <string>

namespace Dastrel::Libs {

// One platform's ad unit ids; an empty id means that the format is not used.
struct AdUnits {
    std::string intersitialAdunit;
    std::string bannerAdunit;
    std::string rewardedAdunit;
    std::string appOpenAdunit;
};

}  // namespace Dastrel::Libs
