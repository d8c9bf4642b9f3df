#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// "Line Complete": a landing filled lines in one direction.
class LineCompletedEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Line Complete"};
    static constexpr const char* LEVEL = "level";

    // levelNumber: 1-based.
    explicit LineCompletedEvent(int levelNumber) : AnalyticsEvent(Attribute) { AddParam(LEVEL, levelNumber); }
};

}  // namespace landrix
