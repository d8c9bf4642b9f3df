#pragma once

#include <optional>
#include <string>

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/di/Id.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Camera;
class ITutorialClickArea;

// Holds the tutorial until a marked interface object is clicked, optionally pointing the hand at
// it and limiting presses to it. The hand and the press limit stay on the object while it moves
// (a popup scaling in). An id "none", or one no click area carries, ends the step at once. The hand
// goes when the step ends, cancelled too, so the press limit never outlives it.
class WaitClickByUiObject : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    std::string _tutorialObjectId = TutorialObjectsRegister::NONE_TUTORIAL_OBJECT_ID;
    bool _isShowPointer = false;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TutorialObjectsRegister* tutorialObjectsRegister, IPanelLoaderT<TutorialScreen>* tutorialScreenLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _tutorialObjectsRegister = tutorialObjectsRegister;
        _tutorialScreenLoader = tutorialScreenLoader;
    }

    const std::string& TutorialObjectId() const { return _tutorialObjectId; }
    IPanelLoaderT<TutorialScreen>* TutorialScreenLoader() const { return _tutorialScreenLoader; }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;
    ITutorialClickArea* ClickArea() const;
    TutorialScreen* Screen() const { return _tutorialScreenLoader ? _tutorialScreenLoader->Panel() : nullptr; }

private:
    // Points at the object, as it stands now.
    void PointAtObject(TutorialScreen& screen, ITutorialClickArea& area) const;
    // Points again every frame, until the token ends it or the object or the screen goes.
    Task<> KeepPointingAtObject(CancellationToken token);

    TutorialObjectsRegister* _tutorialObjectsRegister = nullptr;
    IPanelLoaderT<TutorialScreen>* _tutorialScreenLoader = nullptr;
};

// Points at an interface object and waits for its click; a player who hesitates `_delay` seconds
// of game time, or presses beside the allowed area, also gets the vignette around it.
class ShowVignetteAndWaitForClickOnTutorialUiObjectStep final : public WaitClickByUiObject {
public:
    // --- content --------------------------------------------------------------------------------
    float _delay = 5.0f;
    Vec3 _startMaskScale{1, 1, 1};
    Vec3 _endMaskScale{1, 1, 1};
    float _showDuration = 0.5f;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TutorialObjectsRegister* tutorialObjectsRegister, IPanelLoaderT<TutorialScreen>* tutorialScreenLoader,
                   Id<"SYSTEM_CAMERA_ID", Camera*> camera);

    void OnCompletedTutorial(bool isAfterSavedCompleted) override;
    void Dispose() override;

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;

private:
    Task<> DelayedVignette(CancellationToken vignetteToken);

    Camera* _camera = nullptr;
    std::optional<CancellationTokenSource> _vignetteTokenSource;
};

}  // namespace landrix
