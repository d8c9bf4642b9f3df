#pragma once

#include <memory>

#include "engine/async/Clock.h"
#include "engine/async/PlayerLoop.h"

namespace landrix::testing {

// A main loop on a manual clock, for tests that drive frames by hand.
struct ManualLoop {
    std::shared_ptr<ManualClock> clock;
    PlayerLoop loop;

    explicit ManualLoop(double frameDelta = 1.0 / 60.0)
        : clock(std::make_shared<ManualClock>(frameDelta)), loop(clock) {}

    void Frames(int count) { loop.RunFrames(count); }
    void Frame() { loop.RunFrame(); }
};

}  // namespace landrix::testing
