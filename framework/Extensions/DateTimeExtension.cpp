/*
 * Rebuilds a date from its year, month and day plus a new time, so nothing of the old time
 * survives.
 */
#include "framework/Extensions/DateTimeExtension.h"

namespace Oxbrace {

engine::DateTime ChangeTime(const engine::DateTime& dateTime, int hours, int minutes, int seconds,
                            int milliseconds) {
    return engine::DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hours, minutes, seconds,
                            milliseconds);
}

}  // namespace Oxbrace
