#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"

namespace landrix {

class BaseTutorialStep;

// Reports steps that carry no analytics event id, and two steps registered under one id (their
// events could not be told apart). It only logs.
class TutorialStepsAnalyticEventIdCheckerRegister {
public:
    void RegisterStep(const std::string& id, BaseTutorialStep& tutorialStep);

private:
    std::map<std::string, Ref<BaseTutorialStep>> _register;
};

}  // namespace landrix
