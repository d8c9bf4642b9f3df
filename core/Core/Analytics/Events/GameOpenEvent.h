#pragma once

#include <cstdint>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// A period of focus began; count is the session number.
class GameOpenEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Game Open"};

    explicit GameOpenEvent(std::int32_t count) : AnalyticsEvent(Attribute) {
        AddParam("session_number", count);
    }
};

}  // namespace landrix
