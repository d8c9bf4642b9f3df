/*
 * Tells how a revive popup ended, by closing or by reviving.
 */
#pragma once

#include <cstdint>

namespace landrix {

enum class RevivePopupResult : std::int32_t { None = 0, Close = 1, Revive = 2 };

}  // namespace landrix
