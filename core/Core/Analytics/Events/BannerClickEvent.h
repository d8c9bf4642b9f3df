/*
 * Wraps the id of a tapped banner's creative in an event, as its single parameter "id", with the
 * text unchanged.
 */
#pragma once

#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// The player tapped a banner.
class BannerClickEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Banner Click"};

    explicit BannerClickEvent(const std::string& creativeId) : AnalyticsEvent(Attribute) {
        AddParam("id", creativeId);
    }
};

}  // namespace landrix
