#pragma once

#include <string>

#include "services/ads/AdUnits.h"

namespace Dastrel::Libs {

// What the ad wrapper asks of the game: the SDK key and the ad unit ids.
class IAdUnitMaxProvider {
public:
    virtual ~IAdUnitMaxProvider() = default;
    virtual std::string SDKKey() = 0;
    virtual AdUnits AdUnitsAndroid() = 0;
    virtual AdUnits AdUnitsIOS() = 0;
};

}  // namespace Dastrel::Libs
