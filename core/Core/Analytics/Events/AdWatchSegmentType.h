#pragma once

namespace landrix {

// Whose ad was watched; sent by member name in lower case.
enum class AdWatchSegmentType { None = 0, External = 1, Internal = 2 };

}  // namespace landrix
