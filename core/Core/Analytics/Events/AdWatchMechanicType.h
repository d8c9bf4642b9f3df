#pragma once

namespace landrix {

// The ad format of a watch; sent by member name.
enum class AdWatchMechanicType { None = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

}  // namespace landrix
