#include "core/Utilities/Extensions/ExponentialBackoff.h"

#include <limits>

namespace landrix {

std::uint64_t ExponentialBackoff::NextDelay() {
    ++_retries;
    if (_retries < RETRIES_COUNT) _pow <<= 1;
    const std::uint64_t factor = _pow - 1;
    // A base so large that base × factor would wrap round is past any cap.
    if (factor != 0 && _delayMilliseconds > std::numeric_limits<std::uint64_t>::max() / factor) {
        return _maxDelayMilliseconds;
    }
    const std::uint64_t delay = _delayMilliseconds * factor / 2;
    return delay < _maxDelayMilliseconds ? delay : _maxDelayMilliseconds;
}

}  // namespace landrix
