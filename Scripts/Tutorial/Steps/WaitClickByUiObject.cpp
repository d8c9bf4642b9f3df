/*
 * Waits for a click on a registered interface object, and can keep the pointer hand on it
 * meanwhile. The base step runs the click wait and a separate per-frame pointing loop, and stops
 * the loop before hiding the hand. The derived step adds a third task, which shows the vignette
 * after a delay or a caught press and is stopped by its own token source when the click arrives.
 * The object and the screen are looked up by id and through the loader, so either can be absent.
 */
#include "Scripts/Tutorial/Steps/WaitClickByUiObject.h"

#include <vector>

#include "Scripts/Tutorial/UI/ITutorialClickArea.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/input/Input.h"

namespace landrix {

ITutorialClickArea* WaitClickByUiObject::ClickArea() const {
    // Stays null when there is no register, which callers treat the same as an unknown id.
    ITutorialClickArea* area = nullptr;
    if (_tutorialObjectsRegister) _tutorialObjectsRegister->TryGetTutorialObject(_tutorialObjectId, area);
    return area;
}

void WaitClickByUiObject::PointAtObject(TutorialScreen& screen, ITutorialClickArea& area) const {
    screen.ShowUiPointerWithClickLimitations(area.GetPointerScreenPosition(), area.GetScreenClickArea(),
                                             area.IsReversePointerScaleByX());
}

Task<> WaitClickByUiObject::KeepPointingAtObject(CancellationToken token) {
    while (true) {
        auto frame = NextFrame(token);
        co_await frame;
        ITutorialClickArea* area = ClickArea();
        TutorialScreen* screen = Screen();
        // Once the object or the screen is gone the loop ends for good; a later return of either
        // does not restart it within this step.
        if (!area || !screen) co_return;
        PointAtObject(*screen, *area);
    }
}

Task<> WaitClickByUiObject::DoAndWaitProtectedAsync(CancellationToken cancellationToken) {
    ITutorialClickArea* area = ClickArea();
    if (!area) co_return;
    // Copied before the first wait, so the choice to hide the hand matches the choice to show it
    // even if the setting changes meanwhile.
    const bool showPointer = _isShowPointer;
    IPanelLoaderT<TutorialScreen>* loader = _tutorialScreenLoader;
    // The pointing loop stops on the step's cancellation, on this object's destruction or on the
    // explicit Cancel calls below.
    CancellationTokenSource pointing =
        CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, GetCancellationTokenOnDestroy()});
    if (showPointer) {
        // A cancel during this frame leaves before the try block, when no hand has been shown and
        // there is nothing to hide.
        auto frame = NextFrame(cancellationToken);
        co_await frame;
        if (TutorialScreen* screen = loader ? loader->Panel() : nullptr) {
            PointAtObject(*screen, *area);
            KeepPointingAtObject(pointing.Token()).Forget();
        }
    }
    try {
        auto click = area->WaitForClick(cancellationToken);
        co_await click;
    } catch (const OperationCanceled&) {
        // The loop is stopped before the hand is hidden, or its next frame would show the hand
        // again.
        pointing.Cancel();
        if (TutorialScreen* screen = showPointer && loader ? loader->Panel() : nullptr) screen->HideUiPointer();
        // Passed on so that the caller sees a cancelled step and not a completed one.
        throw;
    }
    pointing.Cancel();
    if (TutorialScreen* screen = showPointer && loader ? loader->Panel() : nullptr) screen->HideUiPointer();
}

void ShowVignetteAndWaitForClickOnTutorialUiObjectStep::Construct(
    PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
    TutorialObjectsRegister* tutorialObjectsRegister, IPanelLoaderT<TutorialScreen>* tutorialScreenLoader,
    Id<"SYSTEM_CAMERA_ID", Camera*> camera) {
    WaitClickByUiObject::Construct(playedTimeProvider, profilesMediator, tutorialObjectsRegister, tutorialScreenLoader);
    _camera = camera;
}

// Races the hesitation delay against a caught press and shows the vignette for whichever comes
// first.
Task<> ShowVignetteAndWaitForClickOnTutorialUiObjectStep::DelayedVignette(CancellationToken vignetteToken) {
    IPanelLoaderT<TutorialScreen>* loader = TutorialScreenLoader();
    const Camera* camera = _camera;
    const auto caughtPress = [loader, camera] {
        const Input& input = Input::Main();
        // True only in the frame the button goes down, so a press held since before the step does
        // not count.
        if (!input.GetMouseButtonDown(0)) return false;
        TutorialScreen* screen = loader ? loader->Panel() : nullptr;
        return screen && screen->IsRaycastLocationValid(input.MousePosition(), camera);
    };
    // Scaled time stands still while the game is paused at time scale 0; the press check beside it
    // still works then.
    auto delay = Delay(_delay, DelayType::DeltaTime, vignetteToken);
    auto press = WaitUntil(caughtPress, PlayerLoopTiming::Update, vignetteToken);
    auto first = WhenAny(delay, press);
    co_await first;
    // The race can also end through cancellation, and a vignette must not appear after the click
    // has been made.
    if (vignetteToken.IsCancellationRequested()) co_return;
    // Looked up after the wait, so the vignette opens where the object is now and is skipped if it
    // has gone.
    ITutorialClickArea* area = ClickArea();
    TutorialScreen* screen = Screen();
    if (area && screen) screen->ShowVignette(area->GetScreenClickArea().Center, _startMaskScale, _endMaskScale, _showDuration);
}

Task<> ShowVignetteAndWaitForClickOnTutorialUiObjectStep::DoAndWaitProtectedAsync(CancellationToken cancellationToken) {
    // A linked source of its own lets the click stop the vignette task without cancelling the
    // whole step.
    _vignetteTokenSource = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    // Started without awaiting, so the delay and the click wait run side by side.
    DelayedVignette(_vignetteTokenSource->Token()).Forget();
    auto click = WaitClickByUiObject::DoAndWaitProtectedAsync(cancellationToken);
    co_await click;
    // Reached on a normal end; when the step is cancelled, the linked token is cancelled along
    // with it.
    Dispose();
}

void ShowVignetteAndWaitForClickOnTutorialUiObjectStep::OnCompletedTutorial(bool isAfterSavedCompleted) {
    // Hides the vignette on completion whether or not the delay or a press ever brought it up.
    if (TutorialScreen* screen = Screen()) screen->HideVignette();
    BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
}

void ShowVignetteAndWaitForClickOnTutorialUiObjectStep::Dispose() {
    // May be called repeatedly: the first call empties the optional, and later calls do nothing
    // until the step runs again.
    if (_vignetteTokenSource) _vignetteTokenSource->Cancel();
    _vignetteTokenSource.reset();
}

}  // namespace landrix
