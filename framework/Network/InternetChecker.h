#pragma once

#include "engine/core/StaticEvent.h"
#include "framework/Singleton/SingletonMono.h"

namespace Oxbrace {

// Looks at the device's reachability once a second of real time, from its start for the whole run.
class InternetChecker : public SingletonMono<InternetChecker> {
public:
    bool InternetStatus() const { return _internetStatus; }
    // Raises OnStatusChanged only when the value differs.
    void SetInternetStatus(bool status);

    static inline engine::StaticEvent<bool> OnStatusChanged;

protected:
    void Start() override;

private:
    engine::Routine CRCheck();
    bool _internetStatus = false;
};

}  // namespace Oxbrace
