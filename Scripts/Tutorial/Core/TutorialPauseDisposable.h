#pragma once

#include "Scripts/CoreIntegration/Utility/PauseUtility.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The one game pause the tutorial steps may hold: several pause steps in a row need one unpause.
class TutorialPauseDisposable final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    // Pauses the game with time scale 0, unless a pause is held already.
    void PauseTimeScale() {
        if (_disposable.IsDisposed()) _disposable = PauseUtility::PauseTimeScale();
    }
    void Unpause() { _disposable.Dispose(); }
    bool IsPaused() const { return !_disposable.IsDisposed(); }
    void Dispose() override { _disposable.Dispose(); }

private:
    Subscription _disposable;
};

}  // namespace landrix
