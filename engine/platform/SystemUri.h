#pragma once

#include <string>
#include <vector>

namespace engine {

// Hands an address to the system (a store page, a web page). The desktop build launches nothing:
// it logs each address the first time it is asked for and keeps every request, so that a run can
// show what it would have opened.
class SystemUri {
public:
    // An empty address is refused with an error.
    static void Open(const std::string& uri);
    // Every address asked for since the start (or the last Clear), in order.
    static const std::vector<std::string>& Opened();
    static void Clear();
};

}  // namespace engine
