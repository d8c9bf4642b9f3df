/*
 * Reports the consent answer as the member name of its GdprState, so renaming a member changes
 * what is sent. The key "Result" has a capital, unlike "result" in the ad events.
 */
#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"
#include "core/Core/App/ConsentFlow/GdprState.h"
#include "core/Utilities/Extensions/EnumExtensions.h"

namespace landrix {

// The consent panel closed with the player's answer.
class GdprHidedWithResultEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Start Privacy Close"};

    explicit GdprHidedWithResultEvent(GdprState result) : AnalyticsEvent(Attribute) {
        AddParam("Result", EnumExtensions::ToMemberName(result));
    }
};

}  // namespace landrix
