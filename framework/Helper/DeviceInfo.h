#pragma once

#include <string>
#include <vector>

namespace Oxbrace {

// Screen shape, build kind and reachability, as the game asks for them.
struct DeviceInfo {
    static bool IsTallPhone();  // longer side / shorter side >= 2.0
    static bool IsIpad();       // longer side / shorter side <= 1.775
    static bool IsTallPhone(int width, int height);
    static bool IsIpad(int width, int height);
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsWebGL = false;
    static bool IsDevelopment();
    static bool HasInternet();
    static std::vector<std::string> GetLocalIPAddress();
};

}  // namespace Oxbrace
