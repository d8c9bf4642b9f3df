/*
 * Remembers which step first registered under each id and logs any later one that brings the same
 * id, after first turning away steps with an empty event id.
 */
#include "Scripts/Tutorial/Core/TutorialStepsAnalyticEventIdCheckerRegister.h"

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "engine/app/Log.h"

namespace landrix {

void TutorialStepsAnalyticEventIdCheckerRegister::RegisterStep(const std::string& id, BaseTutorialStep& tutorialStep) {
    // This tests the step's own event id, while the map is keyed by the id passed in; the two need
    // not be equal.
    if (tutorialStep.AnalyticEventId().empty()) {
        Log::Error("TutorialStepsAnalyticEventIdCheckerRegister:We have not assign AnalyticEventId for: '" +
                       tutorialStep.Name() + "'",
                   &tutorialStep);
        return;
    }
    if (const auto old = _register.find(id); old != _register.end()) {
        // An entry outlives its step, so an id stays taken after the step is destroyed, and the
        // name needs a fallback.
        const BaseTutorialStep* registered = old->second.Get();
        Log::Error("TutorialStepsAnalyticEventIdCheckerRegister We have duplicate id='" + id + "' old object name: '" +
                       (registered ? registered->Name() : std::string("(destroyed)")) + "'",
                   registered);
        Log::Error("TutorialStepsAnalyticEventIdCheckerRegister current duplicate object name: '" + tutorialStep.Name() +
                       "'",
                   &tutorialStep);
        return;
    }
    _register.emplace(id, Ref<BaseTutorialStep>(tutorialStep));
}

}  // namespace landrix
