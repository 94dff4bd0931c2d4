/*
 * Describes the tutorial_begin event, which carries a name and no parameters.
 */
#pragma once

#include "services/analytics/AnalyticEventBase.h"

namespace Dastrel::Libs {

class EventTutorialBegin : public AnalyticEventBase {
public:
    EventTutorialBegin() : AnalyticEventBase("tutorial_begin") {}
};

}  // namespace Dastrel::Libs
