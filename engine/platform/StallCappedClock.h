#pragma once

#include <functional>

#include "engine/async/Clock.h"

namespace landrix {

// Real time for the frame loop, except that a frame that started long after the one before (the
// process was stopped, the window was dragged, a load blocked) counts as MaxFrameDelta late: the
// time beyond it is dropped, so timers and tweens do not leap after a stall.
class StallCappedClock final : public IClock {
public:
    static constexpr double DefaultMaxFrameDelta = 0.25;

    // `source` gives real seconds; by default the steady clock.
    explicit StallCappedClock(double maxFrameDelta = DefaultMaxFrameDelta, std::function<double()> source = {});

    void BeginFrame() override;
    double Now() const override { return _source() - _dropped; }

private:
    std::function<double()> _source;
    double _maxFrameDelta;
    double _dropped = 0.0;
    double _lastFrameStart;
};

}  // namespace landrix
