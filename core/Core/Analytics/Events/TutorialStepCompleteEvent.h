#pragma once

#include <cstdint>
#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// A tutorial step marked for analytics completed; the duration in seconds as the step reports it.
class TutorialStepCompleteEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Tutorial Step Complete"};

    TutorialStepCompleteEvent(const std::string& tutorialId, const std::string& stepId, std::int32_t duration)
        : AnalyticsEvent(Attribute) {
        AddParam("id", tutorialId);
        AddParam("step", stepId);
        AddParam("duration_gametime", duration);
    }
};

}  // namespace landrix
