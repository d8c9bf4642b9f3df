/*
 * Shifts the source's time back by the stall excess gathered at frame starts.
 */
#include "engine/platform/StallCappedClock.h"

namespace landrix {

StallCappedClock::StallCappedClock(double maxFrameDelta, std::function<double()> source)
    : _source(source ? std::move(source) : [] { return SteadyClock().Now(); }), _maxFrameDelta(maxFrameDelta) {
    _lastFrameStart = Now();
}

void StallCappedClock::BeginFrame() {
    const double now = Now();
    if (now - _lastFrameStart > _maxFrameDelta) _dropped += now - _lastFrameStart - _maxFrameDelta;
    // Now is read again because _dropped may have grown: with a cap of 0.25, a frame starting 2.0
    // after 10.0 drops 1.75 and starts at 10.25.
    _lastFrameStart = Now();
}

}  // namespace landrix
