#pragma once

#include <functional>

namespace landrix {

// Holds the main loop to a frame rate by sleeping until each frame's deadline: one period after
// the previous deadline, so the rate holds even when frames take a varying share of the period.
// A frame that overran its deadline by more than a period starts the count again from now, so a
// stall is not followed by a burst of frames catching up.
class FramePacer {
public:
    // The rate when the game leaves the target frame rate at its default (-1).
    static constexpr int DefaultFrameRate = 60;

    // `now` gives real seconds, `sleep` sleeps for some; by default the steady clock and the thread.
    explicit FramePacer(std::function<double()> now = {}, std::function<void(double)> sleep = {});

    // Sleeps until the next deadline at `framesPerSecond` (0 or less: DefaultFrameRate).
    void Wait(int framesPerSecond);

private:
    std::function<double()> _now;
    std::function<void(double)> _sleep;
    double _deadline;
};

}  // namespace landrix
