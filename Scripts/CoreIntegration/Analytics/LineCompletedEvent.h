#pragma once

#include <string_view>
#include <vector>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// "Line Complete": a landing filled lines in one direction.
class LineCompletedEvent final : public AnalyticsEvent {
public:
    // levelNumber: 1-based.
    explicit LineCompletedEvent(int levelNumber) : _level(levelNumber) {}

    std::string_view EventName() const override { return "Line Complete"; }
    std::vector<AnalyticsParameter> Parameters() const override { return {{"level", _level}}; }

private:
    int _level;
};

}  // namespace landrix
