#pragma once

#include <cstdint>
#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// A tutorial's last step completed for the first time; the duration in whole seconds of played time.
class TutorialFinishEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Tutorial Finish"};

    TutorialFinishEvent(const std::string& tutorialId, std::int64_t duration) : AnalyticsEvent(Attribute) {
        AddParam("id", tutorialId);
        AddParam("duration", duration);
    }
};

}  // namespace landrix
