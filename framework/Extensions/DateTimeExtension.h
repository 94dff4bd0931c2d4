#pragma once

#include "engine/time/DateTime.h"

namespace Oxbrace {

// The same calendar day at the given time of day. A value outside a valid time of day (hours 0..23,
// minutes and seconds 0..59, milliseconds 0..999) raises the DateTime constructor's
// std::invalid_argument, which names the field.
engine::DateTime ChangeTime(const engine::DateTime& dateTime, int hours = 0, int minutes = 0, int seconds = 0,
                            int milliseconds = 0);

}  // namespace Oxbrace
