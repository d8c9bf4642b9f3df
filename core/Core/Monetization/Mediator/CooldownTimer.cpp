/*
 * Turns one TimerUtility countdown into a text stream and a single reset signal; natural expiry
 * and ResetTimer both end in OnReset.
 */
#include "core/Core/Monetization/Mediator/CooldownTimer.h"

#include "core/Core/Utility/Timers/TimerUtility.h"

namespace landrix {

CooldownTimer::CooldownTimer(TimerUtility& timers, std::int64_t seconds) {
    _timerDisposable = timers.StartTimer(
        static_cast<float>(seconds), [this] { OnReset(); },
        [this](const std::string& text) { _timeToReset.OnNext(text); }, false);
}

void CooldownTimer::OnReset() {
    if (_fired) return;
    // Set before notifying, so a subscriber that calls ResetTimer again returns at once.
    _fired = true;
    const auto keepAlive = weak_from_this().lock();
    _reset.OnNext(Unit{});
    Dispose();
}

void CooldownTimer::Dispose() {
    _timerDisposable.Dispose();
    _timeToReset.OnCompleted();
    _reset.OnCompleted();
}

}  // namespace landrix
