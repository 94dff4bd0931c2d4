#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunStatics.h"

namespace engine {

// An Event kept in a static member: it forgets its listeners when the run ends (RunStatics), so a
// listener of one run never hears the next, as in a fresh process.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() : _reset(RunStatics::Add([this] { this->Clear(); })) {}
    ~StaticEvent() { RunStatics::Remove(_reset); }
    StaticEvent(const StaticEvent&) = delete;
    StaticEvent& operator=(const StaticEvent&) = delete;

private:
    int _reset;
};

}  // namespace engine
