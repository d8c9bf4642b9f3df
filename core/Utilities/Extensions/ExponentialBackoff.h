#pragma once

#include <cstdint>

namespace landrix {

// Growing waits between retries: the n-th delay is (2^n - 1) / 2 times the base, capped. Each
// retried operation owns one; it keeps counting until Reset.
class ExponentialBackoff {
public:
    // From this many delays on the power no longer doubles (it stays at 2^30).
    static constexpr std::uint32_t RETRIES_COUNT = 31;

    ExponentialBackoff(std::uint64_t delayMilliseconds, std::uint64_t maxDelayMilliseconds)
        : _delayMilliseconds(delayMilliseconds), _maxDelayMilliseconds(maxDelayMilliseconds) {}

    // The delay before the next attempt, in milliseconds; advances the series.
    std::uint64_t NextDelay();
    void Reset() {
        _retries = 0;
        _pow = 1;
    }

    std::uint32_t Retries() const { return _retries; }
    std::uint32_t Pow() const { return _pow; }

private:
    std::uint64_t _delayMilliseconds;
    std::uint64_t _maxDelayMilliseconds;
    std::uint32_t _retries = 0;
    std::uint32_t _pow = 1;
};

}  // namespace landrix
