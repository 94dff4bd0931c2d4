#pragma once

namespace sdk {

// How loudly the system announces a channel's notifications.
enum class EImportance { None, Low, Default, High };

}  // namespace sdk
