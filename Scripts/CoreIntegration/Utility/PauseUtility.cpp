/*
 * Counts pause requests of two kinds in one shared state. Each request raises its own counter and
 * returns a subscription whose disposal lowers it again; Release ends the pause only when both
 * counters are 0.
 */
#include "Scripts/CoreIntegration/Utility/PauseUtility.h"

#include <optional>

#include "engine/async/Time.h"

namespace landrix {
namespace {

struct PauseState {
    ReactiveProperty<bool> isPaused{false};
    std::optional<float> initialTimeScale;
    int blockersCount = 0;
    int blockersByTimeScaleCount = 0;

    void CaptureTimeScale() {
        // Has to run before the time scale is set to 0, or 0 would be the value restored later.
        if (!initialTimeScale) initialTimeScale = Time::TimeScale();
    }
    void Release(int& counter) {
        --counter;
        // After one Pause and one PauseTimeScale, releasing the second leaves the counters at 1
        // and 0, so time stays stopped until the first is released too.
        if (blockersCount == 0 && blockersByTimeScaleCount == 0) {
            isPaused.SetValue(false);
            Time::SetTimeScale(*initialTimeScale);
        }
    }
};

PauseState& State() {
    static PauseState state;
    return state;
}

}  // namespace

const IReadOnlyReactiveProperty<bool>& PauseUtility::IsPaused() { return State().isPaused; }

Subscription PauseUtility::Pause() {
    auto& state = State();
    state.CaptureTimeScale();
    if (state.blockersCount == 0) state.isPaused.SetValue(true);
    ++state.blockersCount;
    return Subscription([] { State().Release(State().blockersCount); });
}

Subscription PauseUtility::PauseTimeScale() {
    auto& state = State();
    state.CaptureTimeScale();
    if (state.blockersByTimeScaleCount == 0) state.isPaused.SetValue(true);
    Time::SetTimeScale(0.0f);
    ++state.blockersByTimeScaleCount;
    return Subscription([] { State().Release(State().blockersByTimeScaleCount); });
}

}  // namespace landrix
