#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Oxbrace {

// Each time it is enabled, raises OnInvoke once after its delay (real or scaled seconds).
class AutoInvokeWithDelay : public engine::Component {
public:
    engine::Event<> OnInvoke;
    float _delay = 0;
    bool _useRealtime = false;

protected:
    void OnEnable() override;
};

}  // namespace Oxbrace
