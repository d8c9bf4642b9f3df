#pragma once

#include "core/Core/UI/Panel.h"

namespace landrix {

// The screen that covers a module switch. It stays up at least MinimumShowTime seconds, counted
// from its initialization, so a quick switch does not flash it.
class LoadingPanel : public Panel {
public:
    float MinimumShowTime = 1.0f;

    // The expected length of the load the screen covers, set before it shows; for the screen's
    // visuals and subclasses.
    float AverageLoadingTime() const { return _averageLoadingTime; }
    void SetAverageLoadingTime(float seconds) { _averageLoadingTime = seconds; }

    // Waits out what remains of the minimum show time, in game time; at once when it has passed.
    virtual Task<> WaitMinimumDelay();

protected:
    void Initialize() override;

private:
    float _averageLoadingTime = 0.0f;
    double _initializeTime = 0.0;
};

}  // namespace landrix
