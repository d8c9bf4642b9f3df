/*
 * Gives the tutorial screen single commands: show or hide the message, show or hide the joystick,
 * hide the vignette. The base step finds the screen through its loader and passes it to Run, which
 * the showing steps and the vignette step override. The message and joystick hiding steps leave
 * Run empty and act in OnCompletedTutorial instead.
 */
#pragma once

#include <string>

#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"

namespace landrix {

// A step that addresses the tutorial screen; it does nothing while the screen is not loaded.
class TutorialScreenTutorialStep : public BaseTutorialStep {
public:
    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   IPanelLoaderT<TutorialScreen>* tutorialScreenLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _tutorialScreenLoader = tutorialScreenLoader;
    }

protected:
    // The loader is asked at each use, so a screen loaded after Construct is still found.
    TutorialScreen* Screen() const { return _tutorialScreenLoader ? _tutorialScreenLoader->Panel() : nullptr; }
    Task<> DoAndWaitProtectedAsync(CancellationToken) override {
        // A missing screen skips Run but does not hold the tutorial, since the step completes
        // either way.
        if (TutorialScreen* screen = Screen()) Run(*screen);
        co_return;
    }
    // Empty by default for the steps that do their work on completion.
    virtual void Run(TutorialScreen&) {}

private:
    IPanelLoaderT<TutorialScreen>* _tutorialScreenLoader = nullptr;
};

class ShowTutorialMessageTutorialStep final : public TutorialScreenTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    std::string _messageKey;

protected:
    void Run(TutorialScreen& screen) override { screen.ShowMessage(_messageKey); }
};

class HideTutorialMessageTutorialStep final : public TutorialScreenTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        // Hides the message whatever the flag says, before the base class handles the completion.
        if (TutorialScreen* screen = Screen()) screen->HideMessage();
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    }
};

class ShowTutorialJoystickTutorialStep final : public TutorialScreenTutorialStep {
protected:
    void Run(TutorialScreen& screen) override { screen.ShowTutorialJoystick(); }
};

class HideTutorialJoystickTutorialStep final : public TutorialScreenTutorialStep {
public:
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        // The screen is looked up again here, as it may have been loaded or unloaded since the
        // step ran.
        if (TutorialScreen* screen = Screen()) screen->HideTutorialJoystick();
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
    }
};

class HideVignetteTutorialStep final : public TutorialScreenTutorialStep {
protected:
    // Takes effect while the step runs, unlike the message and joystick hiding, which waits for
    // completion.
    void Run(TutorialScreen& screen) override { screen.HideVignette(); }
};

}  // namespace landrix
