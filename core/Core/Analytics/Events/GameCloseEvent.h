#pragma once

#include <cstdint>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// A period of focus ended; the duration in milliseconds since its game open.
class GameCloseEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Game Close"};

    GameCloseEvent(std::int32_t count, std::int64_t duration) : AnalyticsEvent(Attribute) {
        AddParam("session_number", count);
        AddParam("duration", duration);
    }
};

}  // namespace landrix
