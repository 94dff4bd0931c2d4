/*
 * Polls reachability in an endless coroutine and passes each reading through one setter. The flag
 * starts false, so a first reading of false raises no event.
 */
#include "framework/Network/InternetChecker.h"

#include "framework/Helper/DeviceInfo.h"

namespace Oxbrace {

void InternetChecker::SetInternetStatus(bool status) {
    if (status == _internetStatus) return;
    _internetStatus = status;
    OnStatusChanged.Invoke(status);
}

void InternetChecker::Start() {
    StartCoroutine(CRCheck());
}

engine::Routine InternetChecker::CRCheck() {
    for (;;) {
        SetInternetStatus(DeviceInfo::HasInternet());
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace Oxbrace
