#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// "Level Start": a level is about to load, also on every restart.
class LevelStartEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Level Start"};
    static constexpr const char* LEVEL_NUMBER = "level";

    // levelNumber: the 0-based level index + 1.
    explicit LevelStartEvent(int levelNumber) : AnalyticsEvent(Attribute) { AddParam(LEVEL_NUMBER, levelNumber); }
};

}  // namespace landrix
