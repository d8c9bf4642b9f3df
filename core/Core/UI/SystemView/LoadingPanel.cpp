/*
 * Notes the time of initialization and later waits only for the part of the minimum show time not
 * yet used up.
 */
#include "core/Core/UI/SystemView/LoadingPanel.h"

#include "engine/async/Time.h"
#include "engine/async/Waits.h"

namespace landrix {

void LoadingPanel::Initialize() {
    Panel::Initialize();
    _initializeTime = Time::RealtimeSinceStartup();
}

Task<> LoadingPanel::WaitMinimumDelay() {
    const double shown = Time::RealtimeSinceStartup() - _initializeTime;
    // With a minimum of 1 second and 0.3 passed, 0.7 remains.
    const float remaining = MinimumShowTime - static_cast<float>(shown);
    if (remaining <= 0.0f) return Tasks::CompletedTask();
    return Delay(remaining, DelayType::DeltaTime, GetCancellationTokenOnDestroy());
}

}  // namespace landrix
