/*
 * Counts an operation done once unheld and past its starting frame.
 */
#include "sdk/review/ReviewOperation.h"

#include "engine/core/Time.h"

namespace sdk {

bool ReviewOperation::IsDone() const {
    return !_held && engine::Time::FrameCount() > _startFrame;
}

}  // namespace sdk
