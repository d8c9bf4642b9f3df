/*
 * Adds up frame time in a per-frame callback and saves when the cooldown is reached. Manual and
 * automatic saves share Save, so a manual one also postpones the next automatic one. Dispose ends
 * the callback, which captures this.
 */
#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"

#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Time.h"

namespace landrix {

void ProfilesMediator::Construct(ApplicationConfig& applicationConfig, ProfileSaverService& profileSaverService) {
    _applicationConfig = &applicationConfig;
    _profileSaverService = &profileSaverService;
}

void ProfilesMediator::Dispose() { _updateDisposable.Dispose(); }

void ProfilesMediator::Save() {
    _timer = 0.0f;
    _profileSaverService->Save();
}

void ProfilesMediator::TryStartTimer() {
    if (_isTimerStarted) return;
    _isTimerStarted = true;
    _updateDisposable = PlayerLoop::Main().AddCallback(PlayerLoopTiming::Update, [this] { Step(); });
}

void ProfilesMediator::Step() {
    // Read on each step, so a changed cooldown applies from the next frame.
    const auto cooldown = _applicationConfig->AutoSaveCooldown;
    if (cooldown <= 0) return;
    _timer += Time::DeltaTime();
    // Save sets the timer to 0, so overshoot is dropped: with a cooldown of 30, reaching 30.4
    // restarts the count at 0, not 0.4.
    if (_timer >= static_cast<float>(cooldown)) Save();
}

}  // namespace landrix
