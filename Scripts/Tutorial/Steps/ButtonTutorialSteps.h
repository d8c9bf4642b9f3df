/*
 * Looks up a button by its id when the step completes and sets its interactable state to the value
 * fixed by the template argument.
 */
#pragma once

#include <string>

#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialObject.h"

namespace landrix {

// Switches the button of a tutorial button object on or off, in its completion.
template <bool Interactable>
class ButtonSwitchTutorialStep : public InstantTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    std::string _buttonId = TutorialObjectsRegister::NONE_TUTORIAL_OBJECT_ID;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   TutorialObjectsRegister& tutorialObjectsRegister) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _register = &tutorialObjectsRegister;
    }

    // The flag is only passed to the base, so a completion replayed from a save sets the button's
    // state again.
    void OnCompletedTutorial(bool isAfterSavedCompleted) override {
        BaseTutorialStep::OnCompletedTutorial(isAfterSavedCompleted);
        TutorialButtonObject* button = nullptr;
        // The lookup is made now and not in Construct, so the button needs to be registered only
        // by this moment; if it is not found, nothing changes.
        if (_register && _register->TryGetTutorialObject(_buttonId, button)) button->ChangeInteractableState(Interactable);
    }

private:
    TutorialObjectsRegister* _register = nullptr;
};

class EnableButtonTutorialStep final : public ButtonSwitchTutorialStep<true> {};
class DisableButtonTutorialStep final : public ButtonSwitchTutorialStep<false> {};

}  // namespace landrix
