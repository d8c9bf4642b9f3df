#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"

namespace landrix {

class TimerUtility;

// A spot's countdown on the server clock: the remaining time as the localizer's long duration
// text every frame, and one Reset at the end (or when fired early), after which it is disposed.
// Held by shared_ptr, so a Reset subscriber may drop the last other owner.
class CooldownTimer : public std::enable_shared_from_this<CooldownTimer> {
public:
    CooldownTimer(TimerUtility& timers, std::int64_t seconds);
    CooldownTimer(const CooldownTimer&) = delete;
    CooldownTimer& operator=(const CooldownTimer&) = delete;
    ~CooldownTimer() { Dispose(); }

    const Subject<std::string>& TimeToReset() const { return _timeToReset; }
    const Subject<Unit>& Reset() const { return _reset; }

    // Fires Reset now (only the first time) and disposes the timer.
    void ResetTimer() { OnReset(); }
    // Stops the countdown and ends both streams.
    void Dispose();

private:
    void OnReset();

    Subscription _timerDisposable;
    Subject<std::string> _timeToReset;
    Subject<Unit> _reset;
    bool _fired = false;
};

}  // namespace landrix
