/*
 * Paces frames against a running deadline that starts at construction, using the clock and sleep
 * functions it was given.
 */
#include "engine/platform/FramePacer.h"

#include <chrono>
#include <thread>

#include "engine/async/Clock.h"

namespace landrix {

FramePacer::FramePacer(std::function<double()> now, std::function<void(double)> sleep)
    : _now(now ? std::move(now) : [] { return SteadyClock().Now(); }),
      _sleep(sleep ? std::move(sleep) : [](double seconds) {
          std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      }) {
    _deadline = _now();
}

void FramePacer::Wait(int framesPerSecond) {
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate);
    const double now = _now();
    _deadline += period;
    // At 50 frames per second, with the last deadline at 1.00, a call at 1.015 sleeps 0.005, one
    // at 1.03 returns at once and keeps 1.02, and one at 1.05 moves the deadline to 1.05.
    if (now > _deadline + period) {
        _deadline = now;
        return;
    }
    if (_deadline > now) _sleep(_deadline - now);
}

}  // namespace landrix
