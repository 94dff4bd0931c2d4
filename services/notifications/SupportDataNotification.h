/*
 * Keeps the daily reminders in an optional list, so an absent list differs from an empty one.
 */
#pragma once

#include <optional>
#include <vector>

#include "services/notifications/SupportData.h"

namespace Dastrel::Libs::OsNotification {

struct SupportDataNotification {
    std::optional<std::vector<SupportData>> data;
};

}  // namespace Dastrel::Libs::OsNotification
