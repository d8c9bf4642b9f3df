#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// The installation registered; goes out once per player.
class RegisterEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"REGISTER", true};

    RegisterEvent() : AnalyticsEvent(Attribute) {}
};

}  // namespace landrix
