#pragma once

namespace sdk {

// What the system says about the app's permission to post notifications.
enum class EPermissionStatus { NotRequested, Granted, Denied };

}  // namespace sdk
