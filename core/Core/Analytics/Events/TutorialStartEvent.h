#pragma once

#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// A tutorial started for the first time.
class TutorialStartEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Tutorial Start"};

    explicit TutorialStartEvent(const std::string& tutorialId) : AnalyticsEvent(Attribute) {
        AddParam("id", tutorialId);
    }
};

}  // namespace landrix
