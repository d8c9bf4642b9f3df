/*
 * Shows the vignette on the marked object, waits out its appearance, then waits for a pointer
 * release.
 */
#include "Scripts/Tutorial/Steps/ShowVignetteAndWaitAnyClickTutorialStep.h"

#include "Scripts/Tutorial/Steps/PointerWaits.h"
#include "Scripts/Tutorial/UI/ITutorialClickArea.h"
#include "engine/async/Waits.h"

namespace landrix {

Task<> ShowVignetteAndWaitAnyClickTutorialStep::DoAndWaitProtectedAsync(CancellationToken cancellationToken) {
    // The linked source lets either the tutorial's token or Dispose end both waits.
    _vignetteTokenSource = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    const CancellationToken vignette = _vignetteTokenSource->Token();
    ITutorialClickArea* area = nullptr;
    TutorialScreen* screen = _tutorialScreenLoader->Panel();
    // Without a screen or the object, the vignette and its delay are skipped, but the release is
    // still awaited.
    if (!vignette.IsCancellationRequested() && screen &&
        _tutorialObjectsRegister->TryGetTutorialObject(_tutorialObjectId, area)) {
        screen->ShowVignette(area->GetScreenClickArea().Center, _startMaskScale, _endMaskScale, _showDuration);
        auto appear = Delay(_showDuration, DelayType::UnscaledDeltaTime, vignette);
        co_await appear;
    }
    // Starting this wait after the delay means a release during the appearance does not count.
    auto released = PointerWaits::Release(vignette, PlayerLoopTiming::EarlyUpdate);
    co_await released;
}

}  // namespace landrix
