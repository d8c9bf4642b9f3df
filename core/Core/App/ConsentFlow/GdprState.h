#pragma once

namespace landrix {

// The player's answer to the consent question; only Applied keeps the question from coming back.
enum class GdprState { NotAsked = 0, Applied = 1, Declined = 2 };

}  // namespace landrix
