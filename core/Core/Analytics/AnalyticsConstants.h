#pragma once

#include <string_view>

namespace landrix::AnalyticsConstants {

// The total played milliseconds every driver adds to each event.
inline constexpr std::string_view PlayerTime = "game_time";

}  // namespace landrix::AnalyticsConstants
