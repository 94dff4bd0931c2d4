#pragma once

namespace Oxbrace {

// Base of the payloads sent through EventManager; senders derive their own, listeners cast back.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

}  // namespace Oxbrace
