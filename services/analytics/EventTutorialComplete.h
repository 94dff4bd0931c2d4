/*
 * Describes the tutorial_complete event, which is sent by name with no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventTutorialComplete : public AnalyticEventBase {
public:
    EventTutorialComplete() : AnalyticEventBase("tutorial_complete") {}
};

}  // namespace Dastrel::Libs
