/*
 * Each enable hands DelayExtension a callback that raises OnInvoke, with _useRealtime choosing
 * which of its two timers runs the delay.
 */
#include "framework/UtilsComponent/AutoInvokeWithDelay.h"

#include "framework/Extensions/DelayExtension.h"

namespace Oxbrace {

void AutoInvokeWithDelay::OnEnable() {
    auto raise = [this] { OnInvoke.Invoke(); };
    if (_useRealtime)
        DelayExtension::InvokeDelayRealtime(*this, _delay, raise);
    else
        DelayExtension::InvokeDelay(*this, _delay, raise);
}

}  // namespace Oxbrace
