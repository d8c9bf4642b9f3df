#pragma once

namespace landrix {

// How an ad watch ended; sent by member name.
enum class AdWatchResultType { None = 0, Success = 1, Aborted = 2, Error = 3 };

}  // namespace landrix
